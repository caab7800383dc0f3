#include "plataforma/carpetas.hpp"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>
#include <string_view>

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

bool es_separador(wchar_t c) { return c == L'\\' || c == L'/'; }

// Where the component that starts at `desde` ends, with the separators after it.
std::size_t tras_componente(std::wstring_view ruta, std::size_t desde) {
  while (desde < ruta.size() && !es_separador(ruta[desde])) ++desde;
  while (desde < ruta.size() && es_separador(ruta[desde])) ++desde;
  return desde;
}

bool empieza_con_unc(std::wstring_view resto) {
  return resto.size() >= 4 && (resto[0] == L'U' || resto[0] == L'u') && (resto[1] == L'N' || resto[1] == L'n') &&
         (resto[2] == L'C' || resto[2] == L'c') && es_separador(resto[3]);
}

}  // namespace

std::size_t largo_de_la_raiz(std::wstring_view ruta) {
  const auto separador_en = [&](std::size_t i) { return i < ruta.size() && es_separador(ruta[i]); };
  if (separador_en(0) && separador_en(1) && ruta.size() > 2 && (ruta[2] == L'?' || ruta[2] == L'.') &&
      separador_en(3)) {
    // "\\?\UNC\servidor\recurso\", or "\\?\" and one name: a drive, a volume, a device.
    if (empieza_con_unc(ruta.substr(4))) return tras_componente(ruta, tras_componente(ruta, 8));
    return tras_componente(ruta, 4);
  }
  if (separador_en(0) && separador_en(1)) return tras_componente(ruta, tras_componente(ruta, 2));
  if (ruta.size() >= 2 && ruta[1] == L':') return separador_en(2) ? 3 : 2;
  if (separador_en(0)) return 1;
  return 0;
}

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
  const std::wstring& ruta = carpeta.native();
  // Read from the text itself: the library's parts of a path know neither shares nor the
  // "\\?\" prefix, and would make "\servidor\recurso\x" on the current drive out of a share.
  std::size_t fin = largo_de_la_raiz(ruta);
  while (fin < ruta.size()) {
    while (fin < ruta.size() && es_separador(ruta[fin])) ++fin;
    if (fin == ruta.size()) break;
    while (fin < ruta.size() && !es_separador(ruta[fin])) ++fin;
    const std::wstring hecha = ruta.substr(0, fin);
    if (CreateDirectoryW(hecha.c_str(), nullptr)) continue;
    const int codigo = ultimo_error_so();
    // An existing folder is fine, even one that refuses to be created again for lack of rights.
    const DWORD atributos = GetFileAttributesW(hecha.c_str());
    if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY)) continue;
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
