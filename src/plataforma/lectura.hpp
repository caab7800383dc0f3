#pragma once
// Reading a whole file into memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>

#include "base/memoria_grande.hpp"
#include "plataforma/error_so.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

// Why a file was not read: the system's error, a name that holds no regular file, or a
// file longer than the reader was willing to take.
struct FalloLectura {
  int codigo = 0;                       // errno or GetLastError; 0 for the two below
  const char* no_es_archivo = nullptr;  // what is there instead: "una carpeta", "un dispositivo"...
  bool demasiado_largo = false;         // it holds more bytes than the limit

  // Nothing is at that name (the file or a folder on its path is missing).
  bool no_existe() const;

  // The system's error text, or "no es un archivo común (es una carpeta)".
  std::string texto() const {
    if (no_es_archivo != nullptr) return std::string("no es un archivo común (es ") + no_es_archivo + ")";
    return texto_error_so(codigo);
  }
};

// A regular file open for reading, its length when opened, and its permission bits; the
// descriptor is the caller's to close.
struct ArchivoComun {
  Descriptor fd = sin_descriptor;
  std::uint64_t largo = 0;
  Permisos permisos = 0;
};

// Opens `ruta` for reading when it holds a regular file. Anything else at that name (a
// folder, a named pipe, a device) is refused without waiting: a named pipe is opened
// without blocking, and closed again.
std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun(const std::filesystem::path& ruta, SistemaArchivos& so);

// The same for a file that other programs open for a moment (a scanner, an indexer, a sync
// client): on Windows an open that such a program refuses is tried again after short waits,
// as the durable write's move is.
std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun_con_esperas(const std::filesystem::path& ruta,
                                                                        SistemaArchivos& so);

// Reads into [destino, destino + cuantos) until it is full or the file ends, through short
// (and on Linux interrupted) reads. False on failure, with the code in `ultimo_error_so()`;
// `leidos` is how many bytes came.
bool leer_lleno(SistemaArchivos& so, Descriptor fd, char* destino, std::size_t cuantos, std::size_t& leidos);

// Every byte of a regular file, read with one call sized by the file's length (and more
// when the file grew meanwhile). Anything else at that name (a folder, a named pipe, a
// device) is refused without waiting and without reading it. A file longer than `tope`
// bytes is refused as `demasiado_largo` as soon as that shows (from its length, or once
// the bytes read pass it), so that neither a huge file nor an endless one is read whole.
// Running out of memory throws std::bad_alloc, with the file closed.
std::variant<TextoGrande, FalloLectura> leer_archivo(const std::filesystem::path& ruta,
                                                     SistemaArchivos& so = sistema_real(),
                                                     std::uint64_t tope = std::numeric_limits<std::uint64_t>::max());

}  // namespace tarvelo
