#include "texto/texto.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unicode/locid.h>
#endif

namespace tarvelo {
namespace {

// The same table on Linux and on Windows: what a household types.
TEST(Recortar, QuitaEspaciosUnicodeDeLosDosExtremos) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"  a b  ", "a b"},
      {"\t\n\r\v\f x \r\n", "x"},
      {"\u00A0\u2003\u3000Ñandú\u2028\u2029\u0085", "Ñandú"},
      {"\u1680\u2000\u200A\u202F\u205F Café con leche\u2009", "Café con leche"},
      {"\u00A0 Almacén «Don José»\u00A0", "Almacén «Don José»"},
      {"   ", ""},
      {"", ""},
      {"\u200Bx\u200B", "\u200Bx\u200B"},  // ZERO WIDTH SPACE is not white space
      {"\uFEFFx", "\uFEFFx"},              // nor is a byte-order mark
      {" \xff ", "\xff"},                    // a stray byte is kept, never read past
      {"x \xe2\x80", "x \xe2\x80"},          // a sequence cut short at the end is kept
      {"\xe2\x80\x83" "\xe2", "\xe2"},
      {" \U0001F6D2 súper ", "\U0001F6D2 súper"},  // outside the BMP
  };
  for (const auto& [texto, recortado] : casos) EXPECT_EQ(recortar(texto), recortado) << texto;
}

TEST(Minusculas, LasDeUnHogarSonIgualesEnLosDosSistemas) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"MIL", "mil"},
      {"ÁÉÍÓÚÑÜ", "áéíóúñü"},
      {"Ñoquis DEL 29", "ñoquis del 29"},
      {"PEÑAROL À LA CARTE ÇÃÕ", "peñarol à la carte çãõ"},
      {"Verdulería «LA ESQUINA»", "verdulería «la esquina»"},
      {"\u00A0ZAPATILLAS\u2003", "\u00A0zapatillas\u2003"},  // spaces are no letters
      {"ÆØÅ ß ẞ", "æøå ß ß"},
      {"2K", "2k"},  // KELVIN SIGN
      {"ЖИР ΑΒΓ ǅ", "жир αβγ ǆ"},
      {"\U0001F6D2 SÚPER \U00010400", "\U0001F6D2 súper \U00010428"},  // outside the BMP
      {"a\xff" "B", "a\uFFFDb"},  // an invalid byte becomes U+FFFD
      {"\xe2\x82" "X", "\uFFFDx"},
      {"", ""},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(minusculas(texto), esperado) << texto;
}

// Where the two systems part: ICU applies Unicode's full, context-aware mapping; Windows maps
// one letter to one. Neither letter is Spanish.
TEST(Minusculas, LasQueDifierenEntreSistemas) {
#ifdef _WIN32
  EXPECT_EQ(minusculas("ΣΑΣ"), "σασ");
  EXPECT_EQ(minusculas("\u0130"), "i");
#else
  EXPECT_EQ(minusculas("ΣΑΣ"), "σας");         // a final sigma has its own lower case
  EXPECT_EQ(minusculas("\u0130"), "i\u0307");  // İ keeps its dot outside Turkish
#endif
}

#ifdef _WIN32
TEST(Minusculas, NoDependeDelIdiomaDelSistema) {
  const LCID antes = GetThreadLocale();
  ASSERT_TRUE(SetThreadLocale(MAKELCID(MAKELANGID(LANG_TURKISH, SUBLANG_TURKISH_TURKEY), SORT_DEFAULT)));
  const std::string resultado = minusculas("MIL");
  SetThreadLocale(antes);
  EXPECT_EQ(resultado, "mil");  // not "mıl"
}
#else
TEST(Minusculas, NoDependeDelIdiomaDelSistema) {
  const icu::Locale antes = icu::Locale::getDefault();
  UErrorCode estado = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("tr"), estado);
  ASSERT_TRUE(U_SUCCESS(estado));
  const std::string resultado = minusculas("MIL");
  icu::Locale::setDefault(antes, estado);
  EXPECT_EQ(resultado, "mil");  // not "mıl"
}
#endif

}  // namespace
}  // namespace tarvelo
