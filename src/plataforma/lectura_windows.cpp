/*
 * Windows side of the file reading. The open goes through SistemaArchivos to CreateFileW, then
 * sorts out what the handle refers to by its type and attributes, and hands back a disk file's
 * handle and length for leer_archivo to read with leer_lleno. The retrying open wraps that open in
 * con_esperas, passing each failure's code through SetLastError so that the retry loop can judge
 * it.
 */
#include "plataforma/lectura.hpp"

#include <windows.h>

#include <algorithm>

#include "plataforma/error_so.hpp"
#include "plataforma/reintentos_windows.hpp"

namespace tarvelo {

// A missing folder on the path also means nothing is at the name; the two non-system failures
// carry codigo 0, so they never match.
bool FalloLectura::no_existe() const {
  return no_es_archivo == nullptr && !demasiado_largo &&
         (codigo == ERROR_FILE_NOT_FOUND || codigo == ERROR_PATH_NOT_FOUND);
}

std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun(const std::filesystem::path& ruta, SistemaArchivos& so) {
  // Backup semantics open a folder too, so that it can be named for what it is; the
  // document may be open in other programs, which may even be replacing it.
  const Descriptor h = so.abrir(ruta.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS);
  // so.abrir turns INVALID_HANDLE_VALUE into nullptr, so this one test catches every failed open.
  if (h == sin_descriptor) return FalloLectura{ultimo_error_so()};
  CerrarAlSalir cierre{so, h};
  EstadoArchivo e;
  if (!so.estado(h, &e)) return FalloLectura{ultimo_error_so()};
  // estado fills only tipo for a handle that is not on disk, so the type is tested before the
  // attributes.
  if (e.tipo == FILE_TYPE_PIPE) return FalloLectura{0, "una tubería con nombre"};
  if (e.tipo != FILE_TYPE_DISK) return FalloLectura{0, "un dispositivo"};
  // Backup semantics let a folder open as a disk handle, and only its attribute tells it apart.
  if (e.atributos & FILE_ATTRIBUTE_DIRECTORY) return FalloLectura{0, "una carpeta"};
  // Clearing the guard leaves the handle open past the return, for the caller to close.
  cierre.fd = sin_descriptor;  // open for the caller
  return ArchivoComun{h, e.largo, 0};
}

std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun_con_esperas(const std::filesystem::path& ruta,
                                                                        SistemaArchivos& so) {
  // con_esperas runs the lambda at least once, so this empty failure is always overwritten.
  std::variant<ArchivoComun, FalloLectura> abierto = FalloLectura{};
  con_esperas(so, [&] {
    abierto = abrir_archivo_comun(ruta, so);
    const auto* fallo = std::get_if<FalloLectura>(&abierto);
    if (fallo == nullptr) return true;
    // A refusal such as "una carpeta" carries code 0, which retenido_por_otro rejects, so it is
    // never retried.
    SetLastError(static_cast<DWORD>(fallo->codigo));
    return false;
  });
  return abierto;
}

bool leer_lleno(SistemaArchivos& so, Descriptor h, char* destino, std::size_t cuantos, std::size_t& leidos) {
  leidos = 0;
  while (leidos < cuantos) {
    // ReadFile takes a 32-bit count, so each call asks for at most 1 GiB; 3 GiB takes three calls.
    const auto pedir = static_cast<unsigned long>(std::min<std::size_t>(cuantos - leidos, std::size_t{1} << 30));
    unsigned long n = 0;
    if (!so.leer(h, destino + leidos, pedir, &n)) return false;
    // Success with zero bytes is the end of the file, and leidos may stay below cuantos.
    if (n == 0) break;
    leidos += n;
  }
  return true;
}

}  // namespace tarvelo
