// The OS error text and paths shown as text; the UTF-8 table is the same on both systems.

#include <gtest/gtest.h>

#include <cerrno>

#include "plataforma/error_so.hpp"
#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {
namespace {

#ifndef _WIN32
// On POSIX the text is the system's message with the errno number in parentheses after it; these
// three codes are compared against exact texts.
TEST(TextoErrorSo, MensajeDelSistemaYCodigo) {
  EXPECT_EQ(texto_error_so(ENOENT), "No such file or directory (os error 2)");
  EXPECT_EQ(texto_error_so(EACCES), "Permission denied (os error 13)");
  EXPECT_EQ(ErrorSo{EISDIR}.texto(), "Is a directory (os error 21)");
  // An unknown code still gets a message and its number.
  const std::string raro = texto_error_so(98765);
  // For an unknown code only the suffix is fixed; the message before it may read anything, so the
  // test only requires it to be non-empty.
  EXPECT_TRUE(raro.ends_with(" (os error 98765)")) << raro;
  EXPECT_GT(raro.size(), std::string(" (os error 98765)").size()) << raro;
}
#endif

// One case: nombre is what the test output prints, bytes is the input, and texto is the expected
// UTF-8 result.
struct CasoUtf8 {
  const char* nombre;
  std::string bytes;
  std::string texto;
  friend void PrintTo(const CasoUtf8& c, std::ostream* os) { *os << c.nombre; }
};

class Utf8ConReemplazos : public testing::TestWithParam<CasoUtf8> {};

TEST_P(Utf8ConReemplazos, ReemplazaCadaParteInvalidaMaxima) {
  EXPECT_EQ(utf8_con_reemplazos(GetParam().bytes), GetParam().texto);
}

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// The cut-off cases (SecuenciaCortadaAlFinal, SecuenciaCortadaPorAscii, CuatroBytesCortado) give a
// single R for the whole prefix. FormaLargaDelCero, Surrogado and MasAllaDe10FFFF give one R per
// byte, because no valid sequence begins that way.
INSTANTIATE_TEST_SUITE_P(
    Casos, Utf8ConReemplazos,
    testing::Values(CasoUtf8{"Ascii", "/home/ana/datos", "/home/ana/datos"},
                    CasoUtf8{"ValidoDeDosTresYCuatroBytes", "a\xC3\xB1" "b\xE2\x82\xAC" "c\xF0\x9F\x98\x80",
                             "a\xC3\xB1" "b\xE2\x82\xAC" "c\xF0\x9F\x98\x80"},
                    CasoUtf8{"ContinuacionSuelta", "a\x80" "b", "a" + R + "b"},
                    CasoUtf8{"Latin1", "ca\xF1o", "ca" + R + "o"},
                    CasoUtf8{"SecuenciaCortadaAlFinal", "x\xE2\x82", "x" + R},
                    CasoUtf8{"SecuenciaCortadaPorAscii", "\xE2\x82" "A", R + "A"},
                    CasoUtf8{"FormaLargaDelCero", "\xC0\x80", R + R},
                    CasoUtf8{"Surrogado", "\xED\xA0\x80", R + R + R},
                    CasoUtf8{"MasAllaDe10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
                    CasoUtf8{"CuatroBytesCortado", "\xF0\x9F\x98" "z", R + "z"},
                    CasoUtf8{"ByteFF", "\xFF", R}),
    [](const auto& info) { return std::string(info.param.nombre); });

#ifndef _WIN32
// texto_de_ruta applies the same replacement to the bytes of a path; a path that is already valid
// UTF-8 comes back unchanged.
TEST(TextoDeRuta, MuestraLosBytesDeLaRutaComoTexto) {
  EXPECT_EQ(texto_de_ruta("/tmp/a\xF1o/datos.json"), "/tmp/a" + R + "o/datos.json");
  EXPECT_EQ(texto_de_ruta("/tmp/a\xC3\xB1o"), "/tmp/a\xC3\xB1o");
}
#endif

}  // namespace
}  // namespace tarvelo
