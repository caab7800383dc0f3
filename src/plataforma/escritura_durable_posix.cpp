#include "plataforma/escritura_durable.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "plataforma/error_so.hpp"

namespace tarvelo {

namespace {

using Paso = FalloEscritura::Paso;

// Every byte, through short and interrupted writes.
std::optional<FalloEscritura> escribir_todo(SistemaArchivos& so, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = so.escribir(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FalloEscritura{Paso::Escribir, errno};
    if (n == 0) return FalloEscritura{Paso::Escribir, 0};
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

// Every byte of `origen` from where it stands to its end.
std::optional<FalloEscritura> copiar_todo(SistemaArchivos& so, int origen, int fd) {
  char trozo[1 << 16];
  for (;;) {
    const ssize_t n = so.leer(origen, trozo, sizeof trozo);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FalloEscritura{Paso::Leer, errno};
    if (n == 0) return std::nullopt;
    if (auto fallo = escribir_todo(so, fd, std::string_view(trozo, static_cast<std::size_t>(n)))) return fallo;
  }
}

// A new, empty file at `ruta`. Unlinking first and then creating exclusively, without
// following a link, means a link planted at that name (symbolic or hard) loses only its
// name: the file it points to is never opened, let alone overwritten. A named pipe there
// is removed the same way instead of blocking the open.
int crear_de_cero(SistemaArchivos& so, const std::filesystem::path& ruta, std::optional<mode_t> modo) {
  if (so.borrar(ruta.c_str()) != 0 && errno != ENOENT) return -1;
  // Private until its bits are set: it never stands readable by others with less than
  // what the old file allowed.
  return so.abrir(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo ? 0600 : 0666);
}

void sincronizar_carpeta(SistemaArchivos& so, const std::filesystem::path& archivo) {
  const auto carpeta = archivo.has_parent_path() ? archivo.parent_path() : std::filesystem::path(".");
  const int fd = so.abrir(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  so.sincronizar(fd);
  so.cerrar(fd);
}

// Fills the open file `fd` with `llenar(fd)`, gives it the bits `modo`, forces it to the disk
// and closes it; it is closed whatever fails.
template <class Llenar>
std::optional<FalloEscritura> llenar_y_cerrar(SistemaArchivos& so, int fd, std::optional<mode_t> modo,
                                              Llenar&& llenar) {
  if (auto fallo = llenar(fd)) {
    so.cerrar(fd);
    return fallo;
  }
  // A file system that keeps no permission bits (a FAT stick) refuses this; the file then
  // stays private to its owner, which is the safe side.
  if (modo) so.cambiar_modo(fd, *modo);
  if (so.sincronizar(fd) != 0) {
    const int codigo = errno;
    so.cerrar(fd);
    return FalloEscritura{Paso::Sincronizar, codigo};
  }
  // A close that reports an error may mean lost data (NFS, quotas): never rename such a file.
  if (so.cerrar(fd) != 0) return FalloEscritura{Paso::Cerrar, errno};
  return std::nullopt;
}

// Creates `temporal`, fills it with `llenar(fd)`, forces it to the disk and renames it over
// `destino`.
template <class Llenar>
std::optional<FalloEscritura> reemplazar(const std::filesystem::path& temporal, const std::filesystem::path& destino,
                                         std::optional<mode_t> modo, SistemaArchivos& so, Llenar&& llenar) {
  const int fd = crear_de_cero(so, temporal, modo);
  if (fd < 0) return FalloEscritura{Paso::Crear, errno};
  if (auto fallo = llenar_y_cerrar(so, fd, modo, llenar)) return fallo;

  if (so.renombrar(temporal.c_str(), destino.c_str()) != 0) return FalloEscritura{Paso::Reemplazar, errno};
  sincronizar_carpeta(so, destino);
  return std::nullopt;
}

}  // namespace

std::optional<FalloEscritura> escribir_durable(const std::filesystem::path& temporal,
                                               const std::filesystem::path& destino, std::string_view bytes,
                                               std::optional<mode_t> modo, SistemaArchivos& so) {
  return reemplazar(temporal, destino, modo, so, [&](int fd) { return escribir_todo(so, fd, bytes); });
}

std::optional<FalloEscritura> copiar_durable(int origen, const std::filesystem::path& temporal,
                                             const std::filesystem::path& destino, std::optional<mode_t> modo,
                                             SistemaArchivos& so) {
  return reemplazar(temporal, destino, modo, so, [&](int fd) { return copiar_todo(so, origen, fd); });
}

std::optional<FalloEscritura> escribir_en_su_lugar(const std::filesystem::path& ruta, std::string_view bytes,
                                                   SistemaArchivos& so) {
  // Not following a link, and not waiting for the reader of a named pipe.
  int fd = so.abrir(ruta.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0 && errno != ELOOP && errno != ENXIO) return FalloEscritura{Paso::Crear, errno};
  if (fd >= 0) {
    struct stat st {};
    if (so.estado(fd, &st) != 0) {
      const int codigo = errno;
      so.cerrar(fd);
      return FalloEscritura{Paso::Crear, codigo};
    }
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1) {
      so.cerrar(fd);
      fd = -1;
    } else if (so.truncar(fd, 0) != 0) {
      const int codigo = errno;
      so.cerrar(fd);
      return FalloEscritura{Paso::Crear, codigo};
    }
  }
  if (fd < 0) {
    fd = crear_de_cero(so, ruta, std::nullopt);
    if (fd < 0) return FalloEscritura{Paso::Crear, errno};
  }
  return llenar_y_cerrar(so, fd, std::nullopt, [&](int abierto) { return escribir_todo(so, abierto, bytes); });
}

std::variant<std::filesystem::path, ErrorSo> seguir_enlaces(const std::filesystem::path& ruta) {
  constexpr int saltos_maximos = 40;  // as the system itself allows
  std::filesystem::path actual = ruta;
  for (int salto = 0; salto < saltos_maximos; ++salto) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(actual, ec))) return actual;
    const std::filesystem::path apunta = std::filesystem::read_symlink(actual, ec);
    if (ec) return ErrorSo{ec.value()};
    // A relative target is relative to the folder that holds the link.
    actual = apunta.is_absolute() ? apunta : actual.parent_path() / apunta;
  }
  return ErrorSo{ELOOP};
}

}  // namespace tarvelo
