#include "plataforma/texto_de_ruta.hpp"

#include "texto/unicode.hpp"

namespace tarvelo {

std::string texto_de_ruta(const std::filesystem::path& ruta) { return utf8_de_utf16(ruta.native()); }

std::filesystem::path ruta_de_texto(std::string_view texto) {
  // Well-formed text only: each ill-formed part becomes U+FFFD.
  return std::filesystem::path(utf16_de_utf8(texto));
}

}  // namespace tarvelo
