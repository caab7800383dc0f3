#include "plataforma/lectura.hpp"

#include <fcntl.h>

#include <cerrno>

namespace tarvelo {

std::variant<std::string, ErrorSo> leer_archivo(const std::filesystem::path& ruta, SistemaArchivos& so) {
  const int fd = so.abrir(ruta.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return ErrorSo{errno};
  std::string bytes;
  char trozo[1 << 16];
  for (;;) {
    const ssize_t n = so.leer(fd, trozo, sizeof trozo);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int codigo = errno;
      so.cerrar(fd);
      return ErrorSo{codigo};
    }
    bytes.append(trozo, static_cast<std::size_t>(n));
  }
  so.cerrar(fd);
  return bytes;
}

}  // namespace tarvelo
