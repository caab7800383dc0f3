#include "dinero/texto.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unicode/locid.h>

namespace tarvelo {
namespace {

TEST(Recortar, QuitaEspaciosUnicodeDeLosDosExtremos) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"  a b  ", "a b"},
      {"\t\n\r\v\f x \r\n", "x"},
      {"\u00A0\u2003\u3000Ñandú\u2028\u2029\u0085", "Ñandú"},
      {"   ", ""},
      {"", ""},
      {"\u200Bx\u200B", "\u200Bx\u200B"},  // ZERO WIDTH SPACE is not white space
      {" \xff ", "\xff"},                    // a stray byte is kept, never read past
      {"x \xe2\x80", "x \xe2\x80"},          // a sequence cut short at the end is kept
      {"\xe2\x80\x83" "\xe2", "\xe2"},
  };
  for (const auto& [texto, recortado] : casos) EXPECT_EQ(recortar(texto), recortado) << texto;
}

TEST(Minusculas, MinusculasUnicodeCompletas) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"MIL", "mil"},
      {"ÁÉÍÓÚÑÜ", "áéíóúñü"},
      {"ΣΑΣ", "σας"},             // a final sigma has its own lower case
      {"\u0130", "i\u0307"},      // İ keeps its dot outside Turkish
      {"a\xff" "B", "a\uFFFDb"},  // an invalid byte becomes U+FFFD
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(minusculas(texto), esperado) << texto;
}

TEST(Minusculas, NoDependeDelIdiomaDelSistema) {
  const icu::Locale antes = icu::Locale::getDefault();
  UErrorCode estado = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("tr"), estado);
  ASSERT_TRUE(U_SUCCESS(estado));
  const std::string resultado = minusculas("MIL");
  icu::Locale::setDefault(antes, estado);
  EXPECT_EQ(resultado, "mil");  // not "mıl"
}

}  // namespace
}  // namespace tarvelo
