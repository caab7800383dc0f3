/*
 * Finds the user's application-data folder from the environment, preferring XDG_DATA_HOME and
 * falling back to HOME/.local/share.
 */
#include "plataforma/carpetas.hpp"

#include <cstdlib>

namespace tarvelo {

namespace {

std::optional<std::filesystem::path> ruta_absoluta_de(const char* variable) {
  const char* valor = std::getenv(variable);
  // Unset, empty or relative values count as missing, so the next choice is tried.
  if (valor == nullptr || valor[0] != '/') return std::nullopt;
  return std::filesystem::path(valor);
}

}  // namespace

std::optional<std::filesystem::path> carpeta_de_aplicaciones() {
  if (auto datos = ruta_absoluta_de("XDG_DATA_HOME")) return datos;
  if (auto casa = ruta_absoluta_de("HOME")) return *casa / ".local" / "share";
  return std::nullopt;
}

}  // namespace tarvelo
