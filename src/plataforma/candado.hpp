#pragma once
// The exclusive lock that keeps a second running copy of the program off the data folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <variant>

#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

struct FalloCandado {
  enum class Paso : std::uint8_t { Abrir, Bloquear };
  Paso paso;
  int codigo;  // errno, or GetLastError

  // Another process holds the lock (EWOULDBLOCK; ERROR_LOCK_VIOLATION on Windows).
  bool ocupado() const;
};

// An open lock file holding an exclusive lock over all of it. Move-only; destroying it
// closes the file, and closing the file is what releases the lock.
class Candado {
 public:
  // Opens `ruta` (created when missing; never truncated, written or deleted) and locks it
  // without waiting. On failure nothing stays open.
  static std::variant<Candado, FalloCandado> tomar(const std::filesystem::path& ruta,
                                                   SistemaArchivos& so = sistema_real());

  Candado() = default;  // holds nothing
  Candado(Candado&& otro) noexcept;
  Candado& operator=(Candado&& otro) noexcept;
  Candado(const Candado&) = delete;
  Candado& operator=(const Candado&) = delete;
  ~Candado();

  bool tomado() const { return fd_ != sin_descriptor; }

  // The file the lock was taken on may lose its name while it is held (deleted, or replaced),
  // and then another copy of the program can lock a new file of that name. When the name
  // still holds the locked file (the same device and inode; the same volume and file index
  // on Windows), nothing happens; otherwise the lock is taken again on what the name holds
  // now, or made anew, and the old file is let go. A failure to take it again leaves this
  // lock as it was; `ocupado()` then means that another copy holds the new one.
  std::optional<FalloCandado> renovar();

 private:
  Candado(Descriptor fd, std::filesystem::path ruta, SistemaArchivos& so)
      : fd_(fd), ruta_(std::move(ruta)), so_(&so) {}
  void soltar() noexcept;
  bool sigue_en_su_nombre() const;

  Descriptor fd_ = sin_descriptor;
  std::filesystem::path ruta_;
  SistemaArchivos* so_ = nullptr;
};

}  // namespace tarvelo
