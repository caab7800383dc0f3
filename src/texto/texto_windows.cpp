#include <windows.h>

#include <string>

#include "texto/texto.hpp"
#include "texto/unicode.hpp"

namespace tarvelo {

// The system's lower-casing in the invariant locale: the same on every user's machine,
// whatever language Windows speaks. Linguistic casing gives Unicode's mapping for every
// letter (without it the Kelvin sign and the capital sharp s stay as they are); it maps one
// letter to one, so a final sigma and the dotted capital I come out as their single-letter
// mapping, where ICU writes ς and i followed by a combining dot.
std::string minusculas(std::string_view texto) {
  std::wstring ancho = utf16_de_utf8(texto);
  if (!ancho.empty()) {
    std::wstring bajo(ancho.size(), L'\0');
    const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, ancho.data(), static_cast<int>(ancho.size()),
                                bajo.data(), static_cast<int>(bajo.size()), nullptr, nullptr, 0);
    if (n > 0) {
      bajo.resize(static_cast<std::size_t>(n));
      ancho = std::move(bajo);
    }
  }
  return utf8_de_utf16(ancho);
}

}  // namespace tarvelo
