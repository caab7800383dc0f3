#pragma once
// Replacing a file so that it is always either the old content or the whole new one,
// even across a crash or a power cut.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

struct FalloEscritura {
  enum class Paso : std::uint8_t { Crear, Escribir, Sincronizar, Cerrar, Reemplazar };
  Paso paso;
  int codigo;  // errno; 0 for a write that accepted no bytes

  // The system's error text, or "failed to write whole buffer".
  std::string texto() const;
};

// Writes `bytes` into `temporal` (created or truncated), forces it to the disk, closes
// it and renames it over `destino`; then forces the folder, so that the new name survives
// a power cut. The target is untouched unless every step up to the rename succeeded.
// A failure to force the folder is not reported: the new content is already in place.
std::optional<FalloEscritura> escribir_durable(const std::filesystem::path& temporal,
                                               const std::filesystem::path& destino, std::string_view bytes,
                                               SistemaArchivos& so = sistema_real());

}  // namespace tarvelo
