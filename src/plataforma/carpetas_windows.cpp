#include "plataforma/carpetas.hpp"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "plataforma/error_so.hpp"

namespace tarvelo {

namespace {

std::wstring ancho_de(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

std::optional<std::filesystem::path> carpeta_conocida(const GUID& id, SistemaArchivos& so) {
  wchar_t* ruta = nullptr;
  const HRESULT r = so.carpeta_conocida(id, &ruta);
  std::optional<std::filesystem::path> carpeta;
  if (SUCCEEDED(r) && ruta != nullptr) carpeta = std::filesystem::path(ruta);
  // Freed on failure too: the call may hand back a string even then.
  so.liberar(ruta);
  return carpeta;
}

}  // namespace

std::optional<std::filesystem::path> variable_de_entorno(const char* nombre) {
  const std::wstring clave = ancho_de(nombre);
  std::wstring valor(256, L'\0');
  for (;;) {
    SetLastError(NO_ERROR);
    const DWORD n = GetEnvironmentVariableW(clave.c_str(), valor.data(), static_cast<DWORD>(valor.size()));
    // 0 is both "unset" and "set to nothing": only the error code tells them apart.
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::filesystem::path();
    }
    if (n < valor.size()) {
      valor.resize(n);
      return std::filesystem::path(valor);
    }
    valor.resize(n);  // n counts the terminating zero when the buffer was too small
  }
}

std::optional<int> crear_carpetas(const std::filesystem::path& carpeta) {
  if (carpeta.empty()) return std::nullopt;
  std::filesystem::path hecha;
  for (const auto& parte : carpeta) {
    hecha /= parte;
    // A drive or a root ("C:", "\\", "\\\\servidor\\recurso") is there already.
    if (hecha == carpeta.root_path() || hecha == carpeta.root_name() || hecha == carpeta.root_directory()) continue;
    if (CreateDirectoryW(hecha.c_str(), nullptr)) continue;
    const int codigo = ultimo_error_so();
    if (codigo == ERROR_ALREADY_EXISTS) {
      const DWORD atributos = GetFileAttributesW(hecha.c_str());
      if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY)) continue;
    }
    return codigo;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> carpeta_de_aplicaciones(SistemaArchivos& so) {
  return carpeta_conocida(FOLDERID_RoamingAppData, so);
}

std::optional<std::filesystem::path> carpeta_de_descargas(SistemaArchivos& so) {
  return carpeta_conocida(FOLDERID_Downloads, so);
}

}  // namespace tarvelo
