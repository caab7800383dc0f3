/*
 * Replaces a file durably on POSIX. The bytes go to a temporary file, which is forced to disk,
 * closed and then renamed over the target, after which the containing folder is synced. Each
 * failure reports the step where it happened and the errno read right after the failing call.
 */
#include "plataforma/escritura_durable.hpp"

#include <fcntl.h>

#include <cerrno>

#include "plataforma/error_so.hpp"

namespace tarvelo {

std::string FalloEscritura::texto() const {
  // Code 0 comes only from a write that accepted no bytes, where errno means nothing.
  if (paso == Paso::Escribir && codigo == 0) return "failed to write whole buffer";
  return texto_error_so(codigo);
}

namespace {

// Every byte, through short and interrupted writes.
std::optional<FalloEscritura> escribir_todo(SistemaArchivos& so, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = so.escribir(fd, bytes.data(), bytes.size());
    // An interrupted write wrote nothing and is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FalloEscritura{FalloEscritura::Paso::Escribir, errno};
    if (n == 0) return FalloEscritura{FalloEscritura::Paso::Escribir, 0};
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

void sincronizar_carpeta(SistemaArchivos& so, const std::filesystem::path& archivo) {
  // A bare file name lives in the current folder: "a.txt" syncs ".", and "/d/a.txt" syncs "/d".
  const auto carpeta = archivo.has_parent_path() ? archivo.parent_path() : std::filesystem::path(".");
  const int fd = so.abrir(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  // The rename has already happened, so failing to open the folder is ignored.
  if (fd < 0) return;
  so.sincronizar(fd);
  so.cerrar(fd);
}

}  // namespace

std::optional<FalloEscritura> escribir_durable(const std::filesystem::path& temporal,
                                               const std::filesystem::path& destino, std::string_view bytes,
                                               SistemaArchivos& so) {
  using Paso = FalloEscritura::Paso;
  const int fd = so.abrir(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FalloEscritura{Paso::Crear, errno};

  if (auto fallo = escribir_todo(so, fd, bytes)) {
    so.cerrar(fd);
    return fallo;
  }
  if (so.sincronizar(fd) != 0) {
    const int codigo = errno;
    so.cerrar(fd);
    return FalloEscritura{Paso::Sincronizar, codigo};
  }
  // A close that reports an error may mean lost data (NFS, quotas): never rename such a file.
  if (so.cerrar(fd) != 0) return FalloEscritura{Paso::Cerrar, errno};

  // Any failure before this line leaves the target untouched and the temporary file in place.
  if (so.renombrar(temporal.c_str(), destino.c_str()) != 0) return FalloEscritura{Paso::Reemplazar, errno};
  sincronizar_carpeta(so, destino);
  return std::nullopt;
}

}  // namespace tarvelo
