#include "plataforma/error_so.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace tarvelo {

namespace {

// strerror_r comes in two shapes: the GNU one returns the text, the POSIX one fills the buffer.
[[maybe_unused]] const char* mensaje_de(const char* devuelto, const char*) { return devuelto; }
[[maybe_unused]] const char* mensaje_de(int devuelto, const char* buffer) {
  return devuelto == 0 ? buffer : "Unknown error";
}

}  // namespace

std::string texto_error_so(int codigo) {
  char buffer[256] = {};
  const char* mensaje = mensaje_de(strerror_r(codigo, buffer, sizeof buffer), buffer);
  return fmt::format("{} (os error {})", mensaje, codigo);
}

int ultimo_error_so() { return errno; }

}  // namespace tarvelo
