#include "plataforma/candado.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace tarvelo {

bool FalloCandado::ocupado() const { return paso == Paso::Bloquear && codigo == EWOULDBLOCK; }

std::variant<Candado, FalloCandado> Candado::tomar(const std::filesystem::path& ruta, SistemaArchivos& so) {
  const int fd = so.abrir(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return FalloCandado{FalloCandado::Paso::Abrir, errno};
  if (so.bloquear(fd, LOCK_EX | LOCK_NB) != 0) {
    const int codigo = errno;
    so.cerrar(fd);
    return FalloCandado{FalloCandado::Paso::Bloquear, codigo};
  }
  return Candado(fd, so);
}

}  // namespace tarvelo
