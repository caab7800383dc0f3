#pragma once
// The system calls that the lock, the reading and the durable write make, behind one
// interface so that a test can make any of them fail. Each mirrors its POSIX call:
// -1 with errno set on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace tarvelo {

class SistemaArchivos {
 public:
  virtual ~SistemaArchivos() = default;

  virtual int abrir(const char* ruta, int banderas, mode_t modo);
  virtual ssize_t leer(int fd, void* destino, std::size_t cuantos);
  virtual ssize_t escribir(int fd, const void* origen, std::size_t cuantos);
  virtual int sincronizar(int fd);  // fsync
  virtual int cerrar(int fd);
  virtual int renombrar(const char* desde, const char* hacia);
  virtual int bloquear(int fd, int operacion);  // flock
  virtual int borrar(const char* ruta);          // unlink: a link is removed, never followed
  virtual int estado(int fd, struct stat* st);   // fstat
  virtual int cambiar_modo(int fd, mode_t modo);  // fchmod
};

// The real system, used unless a test passes another.
SistemaArchivos& sistema_real();

// Closes a descriptor on every way out of a scope, an exception included.
struct CerrarAlSalir {
  SistemaArchivos& so;
  int fd;
  CerrarAlSalir(SistemaArchivos& s, int f) : so(s), fd(f) {}
  CerrarAlSalir(const CerrarAlSalir&) = delete;
  CerrarAlSalir& operator=(const CerrarAlSalir&) = delete;
  ~CerrarAlSalir() {
    if (fd >= 0) so.cerrar(fd);
  }
};

}  // namespace tarvelo
