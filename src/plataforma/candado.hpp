#pragma once
// The exclusive lock that keeps a second running copy of the program off the data folder.

#include <cstdint>
#include <filesystem>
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

 private:
  Candado(Descriptor fd, SistemaArchivos& so) : fd_(fd), so_(&so) {}
  void soltar() noexcept;

  Descriptor fd_ = sin_descriptor;
  SistemaArchivos* so_ = nullptr;
};

}  // namespace tarvelo
