/*
 * Turns arbitrary bytes into well-formed UTF-8. It walks them with punto_en, copies each valid
 * sequence and writes the replacement for each invalid part.
 */
#include "plataforma/texto_de_ruta.hpp"

#include "texto/unicode.hpp"

namespace tarvelo {

namespace {

// Appended once for each ill-formed part.
constexpr std::string_view reemplazo = "\xEF\xBF\xBD";

}  // namespace

std::string utf8_con_reemplazos(std::string_view s) {
  std::string t;
  t.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const PuntoUtf8 p = punto_en(s, i);
    if (p.valido()) {
      t.append(s.substr(i, p.largo));
    } else {
      t += reemplazo;
    }
    // punto_en always reports at least one byte, so the loop advances. E2 82 at the end is one
    // invalid part and gives one replacement.
    i += p.largo;
  }
  return t;
}

}  // namespace tarvelo
