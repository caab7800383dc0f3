/*
 * POSIX side of the lock: an `flock` on a file opened by the injected file system, and a
 * device-and-inode comparison to see whether the name still leads to the locked file.
 */
#include "plataforma/candado.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace tarvelo {

bool FalloCandado::ocupado() const { return paso == Paso::Bloquear && codigo == EWOULDBLOCK; }

std::variant<Candado, FalloCandado> Candado::tomar(const std::filesystem::path& ruta, SistemaArchivos& so) {
  // Without `O_TRUNC` the file's contents stay; `O_CLOEXEC` keeps child processes from inheriting
  // the descriptor, and with it the lock.
  const int fd = so.abrir(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return FalloCandado{FalloCandado::Paso::Abrir, errno};
  // `LOCK_NB` makes a held lock fail at once with `EWOULDBLOCK` instead of waiting.
  if (so.bloquear(fd, LOCK_EX | LOCK_NB) != 0) {
    // `errno` is saved before `cerrar` can overwrite it.
    const int codigo = errno;
    so.cerrar(fd);
    return FalloCandado{FalloCandado::Paso::Bloquear, codigo};
  }
  return Candado(fd, ruta, so);
}

bool Candado::sigue_en_su_nombre() const {
  struct stat tenido {};
  struct stat nombrado {};
  // Any failure here, such as the name having been deleted, counts as lost, and `renovar` then
  // takes the lock again.
  if (so_->estado(fd_, &tenido) != 0 || ::stat(ruta_.c_str(), &nombrado) != 0) return false;
  return tenido.st_dev == nombrado.st_dev && tenido.st_ino == nombrado.st_ino;
}

}  // namespace tarvelo
