#include "plataforma/escritura_durable.hpp"

#include <windows.h>

#include <algorithm>
#include <string>

#include "plataforma/error_so.hpp"
#include "plataforma/reintentos_windows.hpp"

namespace tarvelo {

namespace {

using Paso = FalloEscritura::Paso;

// Every byte, through short writes.
std::optional<FalloEscritura> escribir_todo(SistemaArchivos& so, Descriptor h, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto pedir = static_cast<unsigned long>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    unsigned long n = 0;
    if (!so.escribir(h, bytes.data(), pedir, &n)) return FalloEscritura{Paso::Escribir, ultimo_error_so()};
    if (n == 0) return FalloEscritura{Paso::Escribir, 0};
    bytes.remove_prefix(n);
  }
  return std::nullopt;
}

// Every byte of `origen` from where it stands to its end.
std::optional<FalloEscritura> copiar_todo(SistemaArchivos& so, Descriptor origen, Descriptor h) {
  char trozo[1 << 16];
  for (;;) {
    unsigned long n = 0;
    if (!so.leer(origen, trozo, sizeof trozo, &n)) return FalloEscritura{Paso::Leer, ultimo_error_so()};
    if (n == 0) return std::nullopt;
    if (auto fallo = escribir_todo(so, h, std::string_view(trozo, n))) return fallo;
  }
}

// A new, empty file at `ruta`. Deleting first removes a symbolic link planted there (its
// name only); creating with CREATE_NEW and without following a reparse point then never
// opens what a link or junction names, and fails if anything stands there again. A leftover
// that another program holds for a moment is waited for, as the move waits.
Descriptor crear_de_cero(SistemaArchivos& so, const std::filesystem::path& ruta) {
  Descriptor h = sin_descriptor;
  con_esperas(so, [&] {
    // Whatever refuses the deletion (a folder, a junction, a file held open) makes the
    // creation below fail.
    const int borrado = so.borrar(ruta.c_str()) ? 0 : ultimo_error_so();
    h = so.abrir(ruta.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (h != sin_descriptor) return true;
    // A leftover still there because a program holds it: the holder is the reason, not
    // the name being taken.
    if (ultimo_error_so() == ERROR_FILE_EXISTS && retenido_por_otro(borrado)) SetLastError(static_cast<DWORD>(borrado));
    return false;
  });
  return h;
}

bool mover(SistemaArchivos& so, const std::filesystem::path& temporal, const std::filesystem::path& destino) {
  return con_esperas(so, [&] { return so.renombrar(temporal.c_str(), destino.c_str()); });
}

// Fills the open file `h` with `llenar(h)`, forces it to the disk and closes it; it is
// closed whatever fails.
template <class Llenar>
std::optional<FalloEscritura> llenar_y_cerrar(SistemaArchivos& so, Descriptor h, Llenar&& llenar) {
  if (auto fallo = llenar(h)) {
    so.cerrar(h);
    return fallo;
  }
  if (!so.sincronizar(h)) {
    const int c = ultimo_error_so();
    so.cerrar(h);
    return FalloEscritura{Paso::Sincronizar, c};
  }
  if (!so.cerrar(h)) return FalloEscritura{Paso::Cerrar, ultimo_error_so()};
  return std::nullopt;
}

template <class Llenar>
std::optional<FalloEscritura> reemplazar(const std::filesystem::path& temporal, const std::filesystem::path& destino,
                                         SistemaArchivos& so, Llenar&& llenar) {
  const Descriptor h = crear_de_cero(so, temporal);
  if (h == sin_descriptor) return FalloEscritura{Paso::Crear, ultimo_error_so()};
  if (auto fallo = llenar_y_cerrar(so, h, llenar)) return fallo;
  if (!mover(so, temporal, destino)) return FalloEscritura{Paso::Reemplazar, ultimo_error_so()};
  return std::nullopt;
}

// The path as the user would write it: without the "\\?\" that the system puts in front of
// the names it resolves.
std::filesystem::path sin_prefijo_largo(std::wstring ruta) {
  if (ruta.starts_with(L"\\\\?\\UNC\\")) return std::filesystem::path(L"\\\\" + ruta.substr(8));
  if (ruta.starts_with(L"\\\\?\\")) return std::filesystem::path(ruta.substr(4));
  return std::filesystem::path(ruta);
}

}  // namespace

std::optional<FalloEscritura> escribir_durable(const std::filesystem::path& temporal,
                                               const std::filesystem::path& destino, std::string_view bytes,
                                               std::optional<Permisos>, SistemaArchivos& so) {
  return reemplazar(temporal, destino, so, [&](Descriptor h) { return escribir_todo(so, h, bytes); });
}

std::optional<FalloEscritura> copiar_durable(Descriptor origen, const std::filesystem::path& temporal,
                                             const std::filesystem::path& destino, std::optional<Permisos>,
                                             SistemaArchivos& so) {
  return reemplazar(temporal, destino, so, [&](Descriptor h) { return copiar_todo(so, origen, h); });
}

std::optional<FalloEscritura> escribir_en_su_lugar(const std::filesystem::path& ruta, std::string_view bytes,
                                                   SistemaArchivos& so) {
  // CREATE_ALWAYS empties an existing file in the same call that opens it.
  const Descriptor h =
      so.abrir(ruta.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (h == sin_descriptor) return FalloEscritura{Paso::Crear, ultimo_error_so()};
  return llenar_y_cerrar(so, h, [&](Descriptor abierto) { return escribir_todo(so, abierto, bytes); });
}

std::variant<std::filesystem::path, ErrorSo> seguir_enlaces(const std::filesystem::path& ruta) {
  const DWORD atributos = GetFileAttributesW(ruta.c_str());
  if (atributos == INVALID_FILE_ATTRIBUTES || !(atributos & FILE_ATTRIBUTE_REPARSE_POINT)) return ruta;
  HANDLE h = CreateFileW(ruta.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const int c = ultimo_error_so();
    // A link that names nothing: the save makes the file it names, as on Linux.
    if (c == ERROR_FILE_NOT_FOUND || c == ERROR_PATH_NOT_FOUND) return ruta;
    return ErrorSo{c};
  }
  std::wstring final(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  if (n >= final.size()) {
    final.resize(n);
    n = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  }
  const int c = ultimo_error_so();
  CloseHandle(h);
  if (n == 0 || n >= final.size()) return ErrorSo{c};
  final.resize(n);
  return sin_prefijo_largo(final);
}

}  // namespace tarvelo
