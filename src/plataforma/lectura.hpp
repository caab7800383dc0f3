#pragma once
// Reading a whole file into memory.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <variant>

#include "plataforma/memoria_grande.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

// Why a file was not read: the system's error, or a name that holds no regular file.
struct FalloLectura {
  int codigo = 0;                   // errno (ENOENT when nothing is there); 0 for `no_es_archivo`
  const char* no_es_archivo = nullptr;  // what is there instead: "una carpeta", "un dispositivo"...

  // The system's error text, or "no es un archivo común (es una carpeta)".
  std::string texto() const;
};

// What `leer_archivo` says of a name that holds `modo`, which is no regular file.
FalloLectura no_es_archivo_comun(mode_t modo);

// A regular file open for reading, and its status; the descriptor is the caller's to close.
struct ArchivoComun {
  int fd = -1;
  struct stat estado {};
};
// Opens `ruta` for reading when it holds a regular file. Anything else at that name (a
// folder, a named pipe, a device) is refused without waiting: a named pipe is opened
// without blocking, and closed again.
std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun(const std::filesystem::path& ruta, SistemaArchivos& so);

// Every byte of a regular file, read with one call sized by the file's length (and more
// when the file grew meanwhile). Anything else at that name (a folder, a named pipe, a
// device) is refused without waiting and without reading it. Running out of memory
// throws std::bad_alloc, with the file closed.
std::variant<TextoGrande, FalloLectura> leer_archivo(const std::filesystem::path& ruta,
                                                     SistemaArchivos& so = sistema_real());

}  // namespace tarvelo
