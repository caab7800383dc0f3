/*
 * Converts between UTF-8 and the UTF-16 wide text Windows uses. Decoding goes through punto_en and
 * encoding goes through agregar_utf8, so ill-formed input becomes U+FFFD instead of stopping the
 * conversion.
 */
#include "texto/unicode.hpp"

namespace tarvelo {

std::wstring utf16_de_utf8(std::string_view texto) {
  std::wstring ancho;
  ancho.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const PuntoUtf8 p = punto_en(texto, i);
    const char32_t c = p.valido() ? p.punto : 0xFFFD;
    // Code points from U+10000 up need a surrogate pair. For example, U+1F600 minus 0x10000 is
    // 0xF600, which gives the high unit 0xD83D and the low unit 0xDE00.
    if (c >= 0x10000) {
      ancho += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      ancho += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      ancho += static_cast<wchar_t>(c);
    }
    // Advances by the decoded length, which is at least 1 even for an invalid byte, so the loop
    // always ends.
    i += p.largo;
  }
  return ancho;
}

std::string utf8_de_utf16(std::wstring_view ancho) {
  std::string t;
  t.reserve(ancho.size());
  for (std::size_t i = 0; i < ancho.size(); ++i) {
    // Going through char16_t reads the unit as an unsigned 16-bit value before it widens to
    // char32_t.
    const char32_t c = static_cast<char16_t>(ancho[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ancho.size()) {
      const char32_t d = static_cast<char16_t>(ancho[i + 1]);
      if (d >= 0xDC00 && d <= 0xDFFF) {
        agregar_utf8(t, 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
        ++i;
        continue;
      }
    }
    // A high surrogate with no low one after it, or a stray low surrogate, becomes U+FFFD.
    agregar_utf8(t, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
  }
  return t;
}

}  // namespace tarvelo
