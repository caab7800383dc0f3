/*
 * Moving a `Candado` hands its descriptor and file system over, and the old object is left holding
 * nothing. `renovar` swaps the lock for one taken again on the current file.
 */
#include "plataforma/candado.hpp"

#include <utility>

namespace tarvelo {

// With `sin_descriptor` left in `otro`, its destructor closes nothing.
Candado::Candado(Candado&& otro) noexcept
    : fd_(std::exchange(otro.fd_, sin_descriptor)),
      ruta_(std::move(otro.ruta_)),
      so_(std::exchange(otro.so_, nullptr)) {}

Candado& Candado::operator=(Candado&& otro) noexcept {
  if (this != &otro) {
    // The lock this object held is released before it takes over `otro`'s.
    soltar();
    fd_ = std::exchange(otro.fd_, sin_descriptor);
    ruta_ = std::move(otro.ruta_);
    so_ = std::exchange(otro.so_, nullptr);
  }
  return *this;
}

Candado::~Candado() { soltar(); }

std::optional<FalloCandado> Candado::renovar() {
  if (!tomado() || sigue_en_su_nombre()) return std::nullopt;
  auto nuevo = tomar(ruta_, *so_);
  if (auto* fallo = std::get_if<FalloCandado>(&nuevo)) return *fallo;
  *this = std::get<Candado>(std::move(nuevo));
  return std::nullopt;
}

void Candado::soltar() noexcept {
  if (fd_ != sin_descriptor) so_->cerrar(fd_);
  fd_ = sin_descriptor;
}

}  // namespace tarvelo
