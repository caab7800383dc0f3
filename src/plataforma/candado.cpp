#include "plataforma/candado.hpp"

#include <utility>

namespace tarvelo {

Candado::Candado(Candado&& otro) noexcept
    : fd_(std::exchange(otro.fd_, sin_descriptor)), so_(std::exchange(otro.so_, nullptr)) {}

Candado& Candado::operator=(Candado&& otro) noexcept {
  if (this != &otro) {
    soltar();
    fd_ = std::exchange(otro.fd_, sin_descriptor);
    so_ = std::exchange(otro.so_, nullptr);
  }
  return *this;
}

Candado::~Candado() { soltar(); }

void Candado::soltar() noexcept {
  if (fd_ != sin_descriptor) so_->cerrar(fd_);
  fd_ = sin_descriptor;
}

}  // namespace tarvelo
