/*
 * Each call forwards straight to its POSIX function, returning its value and leaving errno as that
 * function set it. A test overrides any of them, and sistema_real hands out one shared instance.
 */
#include "plataforma/sistema_archivos.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace tarvelo {

int SistemaArchivos::abrir(const char* ruta, int banderas, mode_t modo) { return ::open(ruta, banderas, modo); }
ssize_t SistemaArchivos::leer(int fd, void* destino, std::size_t cuantos) { return ::read(fd, destino, cuantos); }
ssize_t SistemaArchivos::escribir(int fd, const void* origen, std::size_t cuantos) {
  return ::write(fd, origen, cuantos);
}
int SistemaArchivos::sincronizar(int fd) { return ::fsync(fd); }
int SistemaArchivos::cerrar(int fd) { return ::close(fd); }
// std::rename forwards to the POSIX rename, which replaces an existing target.
int SistemaArchivos::renombrar(const char* desde, const char* hacia) { return std::rename(desde, hacia); }
int SistemaArchivos::bloquear(int fd, int operacion) { return ::flock(fd, operacion); }
int SistemaArchivos::borrar(const char* ruta) { return ::unlink(ruta); }
int SistemaArchivos::estado(int fd, struct stat* st) { return ::fstat(fd, st); }
int SistemaArchivos::cambiar_modo(int fd, mode_t modo) { return ::fchmod(fd, modo); }
int SistemaArchivos::truncar(int fd, off_t largo) { return ::ftruncate(fd, largo); }

SistemaArchivos& sistema_real() {
  // A function-local static is built once, on first use, even when several threads call at once.
  static SistemaArchivos real;
  return real;
}

}  // namespace tarvelo
