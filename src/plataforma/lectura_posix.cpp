#include "plataforma/lectura.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <fmt/format.h>

#include "plataforma/error_so.hpp"

namespace tarvelo {

bool FalloLectura::no_existe() const { return no_es_archivo == nullptr && !demasiado_largo && codigo == ENOENT; }

std::string FalloLectura::texto() const {
  if (no_es_archivo != nullptr) return fmt::format("no es un archivo común (es {})", no_es_archivo);
  return texto_error_so(codigo);
}

namespace {

// What `leer_archivo` says of a name that holds `modo`, which is no regular file.
FalloLectura no_es_archivo_comun(mode_t modo) {
  if (S_ISDIR(modo)) return FalloLectura{0, "una carpeta"};
  if (S_ISFIFO(modo)) return FalloLectura{0, "una tubería con nombre"};
  if (S_ISCHR(modo) || S_ISBLK(modo)) return FalloLectura{0, "un dispositivo"};
  if (S_ISSOCK(modo)) return FalloLectura{0, "un socket"};
  return FalloLectura{0, "un archivo de otra clase"};
}

// Reads into [destino, destino + cuantos) until it is full or the file ends; the bytes
// read, or -1 with errno set.
ssize_t leer_lleno(SistemaArchivos& so, int fd, char* destino, std::size_t cuantos) {
  std::size_t leidos = 0;
  while (leidos < cuantos) {
    const ssize_t n = so.leer(fd, destino + leidos, cuantos - leidos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(leidos);
}

}  // namespace

std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun(const std::filesystem::path& ruta, SistemaArchivos& so) {
  // Opening a named pipe without O_NONBLOCK waits for a writer, for ever.
  const int fd = so.abrir(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return FalloLectura{errno};
  CerrarAlSalir cierre{so, fd};
  struct stat st {};
  if (so.estado(fd, &st) != 0) return FalloLectura{errno};
  if (!S_ISREG(st.st_mode)) return no_es_archivo_comun(st.st_mode);
  cierre.fd = -1;  // open for the caller
  return ArchivoComun{fd, static_cast<std::uint64_t>(st.st_size), static_cast<Permisos>(st.st_mode & 07777)};
}

std::variant<TextoGrande, FalloLectura> leer_archivo(const std::filesystem::path& ruta, SistemaArchivos& so,
                                                     std::uint64_t tope) {
  auto abierto = abrir_archivo_comun(ruta, so);
  if (auto* fallo = std::get_if<FalloLectura>(&abierto)) return *fallo;
  const ArchivoComun archivo = std::get<ArchivoComun>(abierto);
  const int fd = archivo.fd;
  const CerrarAlSalir cierre{so, fd};
  const FalloLectura demasiado_largo{0, nullptr, true};
  if (archivo.largo > tope) return demasiado_largo;

  TextoGrande bytes;
  bytes.resize(static_cast<std::size_t>(archivo.largo));
  const ssize_t leidos = leer_lleno(so, fd, bytes.data(), bytes.size());
  if (leidos < 0) return FalloLectura{errno};
  if (static_cast<std::size_t>(leidos) < bytes.size()) {  // it shrank meanwhile
    bytes.resize(static_cast<std::size_t>(leidos));
    return bytes;
  }
  // It may have grown since it was measured, or be one of the system's files whose length
  // says nothing (under /proc): the rest, a slice at a time, never past the limit.
  char trozo[1 << 16];
  for (;;) {
    const ssize_t n = leer_lleno(so, fd, trozo, sizeof trozo);
    if (n < 0) return FalloLectura{errno};
    if (static_cast<std::uint64_t>(n) > tope - std::min<std::uint64_t>(tope, bytes.size())) return demasiado_largo;
    bytes.append(trozo, static_cast<std::size_t>(n));
    if (static_cast<std::size_t>(n) < sizeof trozo) return bytes;
  }
}

}  // namespace tarvelo
