/*
 * Trims Unicode white space from both ends of UTF-8 text and lowers its case with ICU's root
 * locale, each returning a new string. Trimming decodes whole code points from each end, so
 * multi-byte spaces are caught and a cut never falls inside a character.
 */
#include "dinero/texto.hpp"

#include <cstdint>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace tarvelo {

namespace {

// U8_NEXT and U8_PREV give a negative value for an ill-formed sequence. The sign test makes such
// bytes count as non-space, so trimming stops at them.
bool es_espacio(UChar32 c) { return c >= 0 && u_isUWhiteSpace(c); }

}  // namespace

std::string recortar(std::string_view texto) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(texto.data());
  const auto largo = static_cast<std::int32_t>(texto.size());

  std::int32_t inicio = 0;
  while (inicio < largo) {
    std::int32_t i = inicio;
    UChar32 c;
    U8_NEXT(s, i, largo, c);
    if (!es_espacio(c)) break;
    inicio = i;
  }
  std::int32_t fin = largo;
  while (fin > inicio) {
    std::int32_t i = fin;
    UChar32 c;
    U8_PREV(s, inicio, i, c);
    if (!es_espacio(c)) break;
    fin = i;
  }
  return std::string(texto.substr(static_cast<std::size_t>(inicio),
                                  static_cast<std::size_t>(fin - inicio)));
}

std::string minusculas(std::string_view texto) {
  std::string salida;
  icu::UnicodeString::fromUTF8(icu::StringPiece(texto.data(), static_cast<std::int32_t>(texto.size())))
      .toLower(icu::Locale::getRoot())  // the same in every locale, Turkish included
      .toUTF8String(salida);
  return salida;
}

}  // namespace tarvelo
