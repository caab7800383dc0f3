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
  std::wstring ancho;
  ancho.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const PuntoUtf8 p = punto_en(texto, i);
    const char32_t c = p.valido() ? p.punto : 0xFFFD;
    if (c >= 0x10000) {
      ancho += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      ancho += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      ancho += static_cast<wchar_t>(c);
    }
    i += p.largo;
  }
  if (!ancho.empty()) {
    std::wstring bajo(ancho.size(), L'\0');
    const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, ancho.data(), static_cast<int>(ancho.size()),
                                bajo.data(), static_cast<int>(bajo.size()), nullptr, nullptr, 0);
    if (n > 0) {
      bajo.resize(static_cast<std::size_t>(n));
      ancho = std::move(bajo);
    }
  }
  std::string salida;
  salida.reserve(texto.size());
  for (std::size_t i = 0; i < ancho.size(); ++i) {
    char32_t c = static_cast<char16_t>(ancho[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ancho.size() && ancho[i + 1] >= 0xDC00 && ancho[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(ancho[++i]) - 0xDC00);
    }
    agregar_utf8(salida, c);
  }
  return salida;
}

}  // namespace tarvelo
