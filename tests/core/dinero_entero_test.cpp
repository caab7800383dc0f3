/*
 * Checks two integer readers: leer_entero reads an unsigned 32-bit count with a default and an
 * error message chosen by the caller, and leer_entero_con_signo reads a signed 64-bit value or
 * nothing, with no default. The first is driven through a table of parameterized cases, the second
 * through direct expectations. Together they pin the exact bounds, which signs each reader allows,
 * and that anything besides digits is refused.
 */
#include "dinero/entero.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tarvelo {
namespace {

// What a count reads as: a number, or the caller's message.
struct CasoEntero {
  const char* nombre;
  std::string escrito;
  std::optional<std::uint32_t> valor;  // none: refused
};

// Each CasoEntero becomes one test instance, named after its nombre field by the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
class LeerEntero : public testing::TestWithParam<CasoEntero> {};

TEST_P(LeerEntero, UnNumeroOElMensajeDeQuienLee) {
  // The default 7 and the message "mal" are markers. The empty case must give back exactly 7, and
  // every refusal must return "mal" unchanged, which shows the reader reports the caller's
  // message.
  const Resultado<std::uint32_t> r = leer_entero(GetParam().escrito, 7, "mal");
  if (GetParam().valor) {
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(*r, *GetParam().valor);
  } else {
    // If the text is accepted by mistake, the value read is printed, so the failure shows what the
    // reader made of it.
    ASSERT_FALSE(r.ok()) << *r;
    EXPECT_EQ(r.error(), "mal");
  }
}

// 4294967295 is the largest uint32 and is accepted, while one more is refused rather than wrapped.
// A single leading plus is allowed, but a minus is refused even on zero, and nothing may follow
// the digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerEntero,
    testing::Values(CasoEntero{"vacio_da_el_valor_por_defecto", "", 7}, CasoEntero{"cifras", "12", 12},
                    CasoEntero{"un_mas", "+3", 3}, CasoEntero{"cero_es_un_numero", "0", 0},
                    CasoEntero{"el_mayor", "4294967295", 4294967295u},
                    CasoEntero{"uno_mas_que_el_mayor", "4294967296", std::nullopt},
                    CasoEntero{"mas_de_64_bits", "99999999999999999999", std::nullopt},
                    CasoEntero{"menos", "-3", std::nullopt}, CasoEntero{"menos_cero", "-0", std::nullopt},
                    CasoEntero{"mas_solo", "+", std::nullopt}, CasoEntero{"menos_solo", "-", std::nullopt},
                    CasoEntero{"dos_mas", "++3", std::nullopt}, CasoEntero{"mas_y_menos", "+-3", std::nullopt},
                    CasoEntero{"palabra_detras", "3 cuotas", std::nullopt},
                    CasoEntero{"espacio_adentro", "1 2", std::nullopt}, CasoEntero{"decimal", "3,5", std::nullopt},
                    CasoEntero{"una_palabra", "doce", std::nullopt},
                    CasoEntero{"cifras_no_ascii", "\u0661\u0662", std::nullopt}),
    [](const testing::TestParamInfo<CasoEntero>& i) { return std::string(i.param.nombre); });

// The caption's reading: looser, a sign either way, and no default of its own.
TEST(LeerEnteroConSigno, ConSignoYSinValorPorDefecto) {
  constexpr auto mayor = std::numeric_limits<std::int64_t>::max();
  constexpr auto menor = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(leer_entero_con_signo("12"), 12);
  EXPECT_EQ(leer_entero_con_signo("+2"), 2);
  EXPECT_EQ(leer_entero_con_signo("-2"), -2);
  EXPECT_EQ(leer_entero_con_signo("0"), 0);
  // Both int64 extremes read back exactly. One past either extreme is refused instead of
  // overflowing.
  EXPECT_EQ(leer_entero_con_signo("9223372036854775807"), mayor);
  EXPECT_EQ(leer_entero_con_signo("-9223372036854775808"), menor);
  EXPECT_EQ(leer_entero_con_signo("9223372036854775808"), std::nullopt);
  EXPECT_EQ(leer_entero_con_signo("-9223372036854775809"), std::nullopt);
  EXPECT_EQ(leer_entero_con_signo("99999999999999999999"), std::nullopt);
  // Unlike leer_entero, empty text gives no value, because this reader has no default to fall back
  // on.
  EXPECT_EQ(leer_entero_con_signo(""), std::nullopt);
  EXPECT_EQ(leer_entero_con_signo("-"), std::nullopt);
  EXPECT_EQ(leer_entero_con_signo("--2"), std::nullopt);
  EXPECT_EQ(leer_entero_con_signo("12a"), std::nullopt);
}

}  // namespace
}  // namespace tarvelo
