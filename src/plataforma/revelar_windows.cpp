/*
 * Shows a file or folder in Explorer. pedido_para_revelar turns a path into an absolute request to
 * select an item or to open a folder. revelar_en_explorador runs that request on a detached
 * thread, which tries the shell's calls first and then starts explorer.exe with
 * linea_de_explorador's command line. Nothing is reported back, and revelar_con_el_sistema always
 * answers true.
 */
#include "plataforma/revelar.hpp"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <system_error>
#include <thread>

namespace tarvelo {

PedidoRevelar pedido_para_revelar(const std::filesystem::path& ruta) {
  std::error_code ec;
  std::filesystem::path absoluta = std::filesystem::absolute(ruta, ec);
  // When the path cannot be made absolute, it is used as given.
  if (ec) absoluta = ruta;
  // Drops "." and ".." parts: C:\a\.\b\..\c.csv becomes C:\a\c.csv.
  absoluta = absoluta.lexically_normal();
  const auto estado = std::filesystem::status(absoluta, ec);
  if (std::filesystem::is_directory(estado)) return {false, absoluta};
  if (std::filesystem::exists(estado)) return {true, absoluta};
  // Nothing there, or the status failed: C:\x\gone.csv gives {false, C:\x}.
  return {false, absoluta.parent_path()};
}

std::wstring linea_de_explorador(const PedidoRevelar& pedido) {
  // A path holds no double quote on Windows, so quoting it is enough.
  std::wstring linea = L"explorer.exe ";
  if (pedido.seleccionar) linea += L"/select,";
  return linea + L"\"" + pedido.ruta.native() + L"\"";
}

namespace {

bool con_el_shell(const PedidoRevelar& pedido) {
  if (!pedido.seleccionar) {
    // ShellExecuteW reports success with a value above 32.
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", pedido.ruta.c_str(), nullptr, nullptr,
                                                   SW_SHOWNORMAL)) > 32;
  }
  PIDLIST_ABSOLUTE item = ILCreateFromPathW(pedido.ruta.c_str());
  // Without an item list the shell call counts as refused, and Explorer is started instead.
  if (item == nullptr) return false;
  const HRESULT r = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
  // The list is freed whatever the answer.
  ILFree(item);
  return SUCCEEDED(r);
}

void con_explorer(const PedidoRevelar& pedido) {
  std::wstring linea = linea_de_explorador(pedido);
  STARTUPINFOW inicio{};
  inicio.cb = sizeof inicio;
  PROCESS_INFORMATION proceso{};
  // CreateProcessW may write into its command line, so it gets the string's own buffer. Both
  // handles are closed at once because the process is never waited for.
  if (CreateProcessW(nullptr, linea.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &inicio, &proceso)) {
    CloseHandle(proceso.hThread);
    CloseHandle(proceso.hProcess);
  }
}

}  // namespace

void revelar_en_explorador(const std::filesystem::path& ruta) {
  PedidoRevelar pedido = pedido_para_revelar(ruta);
  // The request is moved into the thread, which outlives this call once detached.
  std::thread([pedido = std::move(pedido)] {
    // The shell's calls want a single-threaded apartment of their own.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (!con_el_shell(pedido)) con_explorer(pedido);
    // Uninitialises only when the initialisation succeeded, so calls stay balanced.
    if (SUCCEEDED(com)) CoUninitialize();
  }).detach();
}

bool revelar_con_el_sistema(const std::filesystem::path& ruta) {
  revelar_en_explorador(ruta);
  return true;
}

}  // namespace tarvelo
