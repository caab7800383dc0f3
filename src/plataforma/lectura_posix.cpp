#include "plataforma/lectura.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace tarvelo {

bool FalloLectura::no_existe() const { return no_es_archivo == nullptr && !demasiado_largo && codigo == ENOENT; }

namespace {

// What `leer_archivo` says of a name that holds `modo`, which is no regular file.
FalloLectura no_es_archivo_comun(mode_t modo) {
  if (S_ISDIR(modo)) return FalloLectura{0, "una carpeta"};
  if (S_ISFIFO(modo)) return FalloLectura{0, "una tubería con nombre"};
  if (S_ISCHR(modo) || S_ISBLK(modo)) return FalloLectura{0, "un dispositivo"};
  if (S_ISSOCK(modo)) return FalloLectura{0, "un socket"};
  return FalloLectura{0, "un archivo de otra clase"};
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

std::variant<ArchivoComun, FalloLectura> abrir_archivo_comun_con_esperas(const std::filesystem::path& ruta,
                                                                        SistemaArchivos& so) {
  return abrir_archivo_comun(ruta, so);  // other programs' opens never refuse this one
}

bool leer_lleno(SistemaArchivos& so, Descriptor fd, char* destino, std::size_t cuantos, std::size_t& leidos) {
  leidos = 0;
  while (leidos < cuantos) {
    const ssize_t n = so.leer(fd, destino + leidos, cuantos - leidos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace tarvelo
