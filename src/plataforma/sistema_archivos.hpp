#pragma once
// The system calls that the lock, the reading and the durable write make, behind one
// interface so that a test can make any of them fail. Each mirrors its POSIX call:
// -1 with errno set on failure.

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
};

// The real system, used unless a test passes another.
SistemaArchivos& sistema_real();

}  // namespace tarvelo
