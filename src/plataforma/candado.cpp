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

Candado::Candado(Candado&& otro) noexcept
    : fd_(std::exchange(otro.fd_, -1)), so_(std::exchange(otro.so_, nullptr)) {}

Candado& Candado::operator=(Candado&& otro) noexcept {
  if (this != &otro) {
    soltar();
    fd_ = std::exchange(otro.fd_, -1);
    so_ = std::exchange(otro.so_, nullptr);
  }
  return *this;
}

Candado::~Candado() { soltar(); }

void Candado::soltar() noexcept {
  if (fd_ >= 0) so_->cerrar(fd_);
  fd_ = -1;
}

}  // namespace tarvelo
