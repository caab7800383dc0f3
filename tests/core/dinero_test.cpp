/*
 * Tests how amounts are written and read. formatear_monto and monto_para_campo write a Monto,
 * counted in cents (5 gives "$0,05"), with points between thousands and a comma before the cents.
 * leer_monto reads typed text back into cents, or refuses it with a not-understood message, a hint
 * to use a comma, or a too-large message. Fixed tables pin the accepted forms and each refusal.
 * Two seeded random tests check that every field text reads back as the same amount, and that any
 * bytes give either an amount from 0 to monto_maximo or one of those refusals.
 */
#include "dinero/dinero.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "texto/texto.hpp"

namespace tarvelo {
namespace {

// Rebuilds the refusal for points that cannot be thousands separators: the not-understood message,
// followed by the hint to use a comma for cents.
std::string con_consejo(std::string_view recortado) {
  return monto_no_entendido(recortado) + ". Para los centavos usá coma";
}

// Whole amounts drop the cents, so 100 gives "$1" and 123456 gives "$1.234,56". Both int64
// extremes format without overflow, and the minimum ends in ",08" because its magnitude is one
// more than the maximum's.
TEST(FormatearMonto, PuntosDeMilesYComaDeCentavos) {
  const std::vector<std::pair<Monto, std::string>> casos = {
      {0, "$0"},
      {5, "$0,05"},
      {50, "$0,50"},
      {100, "$1"},
      {99999, "$999,99"},
      {100000, "$1.000"},
      {123456, "$1.234,56"},
      {100000000, "$1.000.000"},
      {12345678901, "$123.456.789,01"},
      {-1, "-$0,01"},
      {-123400, "-$1.234"},
      {std::numeric_limits<Monto>::max(), "$92.233.720.368.547.758,07"},
      {std::numeric_limits<Monto>::min(), "-$92.233.720.368.547.758,08"},
  };
  for (const auto& [v, texto] : casos) EXPECT_EQ(formatear_monto(v), texto) << v;
}

// A field shows the formatted text without "$", and a zero amount leaves the field empty.
TEST(MontoParaCampo, ElMismoTextoSinSignoPesoYVacioParaCero) {
  EXPECT_EQ(monto_para_campo(0), "");
  EXPECT_EQ(monto_para_campo(123456), "1.234,56");
  EXPECT_EQ(monto_para_campo(500), "5");
  EXPECT_EQ(monto_para_campo(-5), "-0,05");
}

// The ceiling sits at 100000000000000 cents: "1000000000000" and "1000000000k" reach it, and one
// cent more is refused in RechazaLoDemasiadoGrande.
TEST(LeerMonto, Acepta) {
  const std::vector<std::pair<std::string, Monto>> casos = {
      {"1.234,56", 123456},
      {"$ 1.234,56", 123456},
      {"1234,56", 123456},
      {"1 234", 123400},  // plain spaces anywhere are dropped
      {"1.5", 150},       // one point and one or two digits after it: decimal mark
      {"1.50", 150},
      {"1.500", 150000},  // three digits after it: thousands
      {"1.234.567", 123456700},
      {"1,5", 150},
      {"1,", 100},  // an empty fraction is no cents
      {"1,05", 105},
      {"0,5", 50},
      {"007", 700},
      {"2 mil", 200000},
      {"2MIL", 200000},
      {"2k", 200000},
      {"2K", 200000},
      {"2\u212A", 200000},  // KELVIN SIGN lower-cases to k
      {"1,5k", 150000},
      {"1.5k", 150000},
      {"12.k", 1200000},  // with a suffix the final point is the decimal mark
      {"1.234k", 123400000},
      {"$$5$", 500},
      {"\u00A0\u2003 1.234,56\t\n\u3000", 123456},
      {"1000000000000", 100000000000000},
      {"999.999.999.999,99", 99999999999999},
      {"1000000000k", 100000000000000},
      {"", 0},
      {"   ", 0},
      {" $ ", 0},
  };
  for (const auto& [escrito, monto] : casos) {
    const auto r = leer_monto(escrito);
    ASSERT_TRUE(r.ok()) << escrito << ": " << r.error();
    EXPECT_EQ(r.valor(), monto) << escrito;
  }
}

// A comma followed by three digits ("1,234") is refused rather than read as thousands. The last
// case shows that the quoted text is the trimmed text: "  abc\n" is quoted as «abc».
TEST(LeerMonto, RechazaLoQueNoEntiende) {
  const std::vector<std::string> casos = {
      "1,234", ".5", ",5", "-5", "+5", "abc", "k", "mil", "1,2,3", "5kk", "1\t234", "1,5 mil k", "12 k mil",
      "\xff" "5", "5\xc3", "\xe2\x80\x8b" "5",  // invalid UTF-8, ZERO WIDTH SPACE (not white space)
      "123456789012345678901",                      // 21 digits: does not fit in 64 bits
      "99999999999999999999",
  };
  for (const auto& escrito : casos) {
    const auto r = leer_monto(escrito);
    ASSERT_FALSE(r.ok()) << escrito;
    EXPECT_EQ(r.error(), monto_no_entendido(escrito)) << escrito;
  }
  const auto r = leer_monto("  abc\n");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "No entiendo el monto «abc»");
}

// These points fit neither reading: they are neither one or two trailing decimals nor groups of
// exactly three digits after a first group of one to three. Each of them gets the comma hint.
TEST(LeerMonto, PuntosQueNoSonMilesPidenComa) {
  for (const std::string escrito : {"12.", "1234.5678", "12.34.5", "1.23.456", "1234.567", "1..234", ".123", "1.2345"}) {
    const auto r = leer_monto(escrito);
    ASSERT_FALSE(r.ok()) << escrito;
    EXPECT_EQ(r.error(), con_consejo(escrito));
  }
  const auto r = leer_monto(" 12. ");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "No entiendo el monto «12.». Para los centavos usá coma");
}

// Several of these texts fit in int64, such as "9223372036854775807", so the check is against the
// amount ceiling and not only against 64-bit overflow. Each gets the fixed too-large message.
TEST(LeerMonto, RechazaLoDemasiadoGrande) {
  for (const std::string escrito : {"1000000000000,01", "100000000000000", "100000000001k", "92233720368547758,07",
                                    "9223372036854775807", "9223372036854775807k", "92233720368547758mil"}) {
    const auto r = leer_monto(escrito);
    ASSERT_FALSE(r.ok()) << escrito;
    EXPECT_EQ(r.error(), "Ese monto es demasiado grande") << escrito;
  }
}

// What a field is filled with reads back as the same amount.
TEST(LeerMonto, LeeDeVueltaElTextoDelCampo) {
  // Covers both edges of the range and one cent below the top. The loop then adds every power of
  // ten up to monto_maximo.
  std::vector<Monto> montos = {1, 99, 100, 999, 1000, monto_maximo - 1, monto_maximo};
  for (Monto p = 10; p <= monto_maximo; p *= 10) montos.push_back(p);
  // A fixed seed makes any failing amount repeat on every run.
  std::mt19937_64 azar(123456);
  for (int i = 0; i < 3000; ++i) {
    // Spread over every order of magnitude, not only the largest ones.
    const Monto tope = static_cast<Monto>(std::uniform_int_distribution<int>(0, 14)(azar));
    // tope is a digit count from 0 to 14, and techo becomes 10 to that power. For example, tope 3
    // draws from 1 to 1000, so small amounts are as likely as large ones.
    Monto techo = 1;
    for (Monto k = 0; k < tope; ++k) techo *= 10;
    montos.push_back(std::uniform_int_distribution<Monto>(1, techo)(azar));
  }
  for (const Monto m : montos) {
    const auto r = leer_monto(monto_para_campo(m));
    ASSERT_TRUE(r.ok()) << m << ": " << r.error();
    EXPECT_EQ(r.valor(), m);
  }
}

// Whatever is typed, the reader gives an amount within bounds or exactly one of its refusals.
TEST(LeerMonto, CualquierTextoDaMontoOUnRechazo) {
  // A fixed seed makes the test repeatable. Texts have 0 to 15 characters.
  std::mt19937 azar(20251216);
  const std::string frecuentes = "0123456789.,$ kKmMiIlL-";
  for (int i = 0; i < 5000; ++i) {
    std::string escrito(azar() % 16, '\0');
    for (auto& c : escrito) {
      // One character in four is any byte, including NUL and bytes that break UTF-8. The rest come
      // from a set weighted toward amount syntax.
      c = azar() % 4 == 0 ? static_cast<char>(azar() % 256) : frecuentes[azar() % frecuentes.size()];
    }
    const auto r = leer_monto(escrito);
    if (r.ok()) {
      EXPECT_GE(r.valor(), 0) << escrito;
      EXPECT_LE(r.valor(), monto_maximo) << escrito;
    } else {
      const std::string& e = r.error();
      // The comma hint quotes the trimmed text, so the expected hint is built from
      // recortar(escrito).
      EXPECT_TRUE(e == monto_no_entendido(escrito) || e == con_consejo(recortar(escrito)) ||
                  e == monto_demasiado_grande())
          << escrito << " -> " << e;
    }
  }
}

}  // namespace
}  // namespace tarvelo
