#include <cstdint>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "texto/texto.hpp"

namespace tarvelo {

std::string minusculas(std::string_view texto) {
  std::string salida;
  icu::UnicodeString::fromUTF8(icu::StringPiece(texto.data(), static_cast<std::int32_t>(texto.size())))
      .toLower(icu::Locale::getRoot())  // the same in every locale, Turkish included
      .toUTF8String(salida);
  return salida;
}

}  // namespace tarvelo
