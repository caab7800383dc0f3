/*
 * Tests the JSON tree parser. The cases cover its error messages with line and column, a nesting
 * limit of 128, and integer reading on both sides of 32 and 64 bits. They also cover lengths and
 * counts too large for a node, escape decoding, and member order with repeated keys. Each test
 * parses text with ArbolJson::analizar and walks ValorJson handles from raiz() through
 * elementos(), miembros() and miembro(). The last test checks that handles still read after the
 * tree is moved.
 */
#include "almacen/arbol_json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// Returns the error text, or a marker no expected message equals, so one comparison checks both
// that parsing failed and how it failed.
std::string error_de(const std::string& texto) {
  auto r = ArbolJson::analizar(TextoGrande(texto));
  return r ? "(parsed fine)" : r.error().texto();
}

TEST(ArbolJson, ErroresDeSintaxisConLineaYColumna) {
  struct Caso {
    std::string texto, error;
  };
  const Caso casos[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"  \n ", "EOF while parsing a value at line 2 column 1"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"{} x", "trailing characters at line 1 column 4"},
      {"{}{}", "trailing characters at line 1 column 3"},
      {"{\n  \"a\": 1,\n}", "trailing comma at line 3 column 1"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"[", "EOF while parsing a list at line 1 column 1"},
      {"[1", "EOF while parsing a list at line 1 column 2"},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
      {"\"abc", "EOF while parsing a string at line 1 column 4"},
      {"[\"a\\x\"]", "invalid escape at line 1 column 5"},
      {"\"\\u12G4\"", "invalid escape at line 1 column 6"},
      {"\"\\ud800\"", "unexpected end of hex escape at line 1 column 8"},
      {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 14"},
      {"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 8"},
      {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"\"\xff\"", "invalid unicode code point at line 1 column 2"},
      {"\"\xc3\"", "invalid unicode code point at line 1 column 2"},
      {"\"\xed\xa0\x80\"", "invalid unicode code point at line 1 column 2"},
      {"\"\xc0\xaf\"", "invalid unicode code point at line 1 column 2"},
      {"01", "invalid number at line 1 column 2"},
      {"-", "EOF while parsing a value at line 1 column 1"},
      {"-x", "invalid number at line 1 column 2"},
      {"1.", "invalid number at line 1 column 2"},
      {"1.e5", "invalid number at line 1 column 3"},
      {"1e", "invalid number at line 1 column 2"},
      {"tru", "EOF while parsing a value at line 1 column 3"},
      {"nul1", "expected ident at line 1 column 4"},
      {"undefined", "expected value at line 1 column 1"},
      {"'a'", "expected value at line 1 column 1"},
  };
  for (const auto& c : casos) EXPECT_EQ(error_de(c.texto), c.error) << c.texto;
}

TEST(ArbolJson, AnidamientoHastaCientoVeintiochoNiveles) {
  // Exactly 128 levels parse.
  EXPECT_TRUE(ArbolJson::analizar(TextoGrande(128, '[') + TextoGrande(128, ']')));
  // The 129th bracket is refused at its own column.
  EXPECT_EQ(error_de(std::string(129, '[') + std::string(129, ']')), "recursion limit exceeded at line 1 column 129");
  // 100000 braces fail at the second character, because an object needs a key before it can nest.
  // 100000 brackets stop at the same column 129 however long the text goes on.
  EXPECT_EQ(error_de(std::string(100000, '{')), "key must be a string at line 1 column 2");
  EXPECT_EQ(error_de(std::string(100000, '[')), "recursion limit exceeded at line 1 column 129");
}

TEST(ArbolJson, Numeros) {
  // Ten values: the 64-bit extremes, one past each of them, a decimal, an exponent form, a plain
  // negative, and 1e400, which is beyond a double.
  auto a = ArbolJson::analizar(
      "[0, -0, 18446744073709551615, -9223372036854775808, 18446744073709551616, -9223372036854775809, 1.0, 2e3, -5, "
      "1e400]");
  ASSERT_TRUE(a) << a.error().texto();
  std::vector<ValorJson> v;
  for (ValorJson x : a.valor().raiz().elementos()) v.push_back(x);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0].entero_sin_signo(), 0u);
  EXPECT_EQ(v[1].entero_sin_signo(), 0u);
  // UINT64_MAX has no signed reading, and INT64_MIN has no unsigned one.
  EXPECT_EQ(v[2].entero_sin_signo(), UINT64_MAX);
  EXPECT_EQ(v[2].entero_con_signo(), std::nullopt);
  EXPECT_EQ(v[3].entero_con_signo(), INT64_MIN);
  EXPECT_EQ(v[3].entero_sin_signo(), std::nullopt);
  // One past either extreme is still an Entero that neither accessor reads; only its written form
  // remains.
  for (int i : {4, 5}) {
    EXPECT_EQ(v[i].tipo(), TipoJson::Entero);
    EXPECT_EQ(v[i].entero_sin_signo(), std::nullopt);
    EXPECT_EQ(v[i].entero_con_signo(), std::nullopt);
  }
  EXPECT_EQ(v[4].numero_escrito(), "18446744073709551616");
  EXPECT_EQ(v[6].tipo(), TipoJson::Numero);
  EXPECT_EQ(v[6].numero_escrito(), "1.0");
  // 2e3 gives no integer even though its value is whole, and keeps its written form.
  EXPECT_EQ(v[7].entero_sin_signo(), std::nullopt);
  EXPECT_EQ(v[7].numero_escrito(), "2e3");
  EXPECT_EQ(v[8].entero_con_signo(), -5);
  EXPECT_EQ(v[9].tipo(), TipoJson::Numero);  // beyond a double, still a number: no field reads it
}

// Small magnitudes sit in the tree; larger ones are read again from the text.
TEST(ArbolJson, EnterosAUnoYOtroLadoDeLos32Bits) {
  struct Caso {
    std::string escrito;
    std::optional<std::uint64_t> sin_signo;
    std::optional<std::int64_t> con_signo;
  };
  // Negative values have no unsigned reading; 2^63 fits only the unsigned one; -0 reads as 0 both
  // ways.
  const Caso casos[] = {
      {"4294967295", 4294967295u, 4294967295},
      {"4294967296", 4294967296u, 4294967296},
      {"-4294967295", std::nullopt, -4294967295},
      {"-4294967296", std::nullopt, -4294967296},
      {"9223372036854775807", 9223372036854775807u, INT64_MAX},
      {"9223372036854775808", 9223372036854775808u, std::nullopt},
      {"-0", 0u, 0},
      {"00", std::nullopt, std::nullopt},  // not a number at all
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    auto a = ArbolJson::analizar(TextoGrande("[" + c.escrito + "]"));
    if (c.escrito == "00") {
      EXPECT_FALSE(a);
      continue;
    }
    ASSERT_TRUE(a) << a.error().texto();
    const ValorJson v = *a.valor().raiz().elementos().begin();
    EXPECT_EQ(v.tipo(), TipoJson::Entero);
    EXPECT_EQ(v.entero_sin_signo(), c.sin_signo);
    EXPECT_EQ(v.entero_con_signo(), c.con_signo);
    EXPECT_EQ(v.numero_escrito(), "");  // written form only for integers no 64-bit type holds
  }
}

// Lengths and counts beyond what a node holds (met only past hundreds of megabytes) are kept
// aside; a low limit takes that path on a small text.
TEST(ArbolJson, LargosQueNoCabenEnElNodo) {
  const std::string texto = R"({"clave larga": ["abcd", "a\u00f1o\n", 12345678901, 7, "abc", []], "k": {}})";
  // With a limit of 3, the long key, the longer strings and the six-element list go past it, while
  // "abc" and the two-member root sit at or under it. Both limits must give the same reading.
  for (const std::uint32_t limite : {3u, detalle_json::largo_aparte}) {
    SCOPED_TRACE(limite);
    auto a = ArbolJson::analizar(TextoGrande(texto), limite);
    ASSERT_TRUE(a) << a.error().texto();
    const ValorJson raiz = a.valor().raiz();
    EXPECT_EQ(raiz.cantidad(), 2u);
    auto [clave, lista] = *raiz.miembros().begin();
    EXPECT_EQ(clave, "clave larga");
    EXPECT_EQ(lista.cantidad(), 6u);
    std::vector<std::string> textos;
    for (ValorJson e : lista.elementos()) {
      if (e.tipo() == TipoJson::Texto) textos.emplace_back(e.texto());
      // 12345678901 is past 32 bits, so it is one of the integers read again from the text.
      if (e.tipo() == TipoJson::Entero) textos.push_back(std::to_string(*e.entero_con_signo()));
    }
    EXPECT_EQ(textos, (std::vector<std::string>{"abcd", "año\n", "12345678901", "7", "abc"}));
    EXPECT_TRUE(raiz.miembro("k")->es_objeto());
  }
}

TEST(ArbolJson, TextosDecodificados) {
  auto a = ArbolJson::analizar(
      R"(["plano ñ", "\"\\\/\b\f\n\r\t", "\u00f1\u0000x", "\ud83d\ude00", "a\u0001b"])" "\n");
  ASSERT_TRUE(a) << a.error().texto();
  std::vector<std::string> t;
  for (ValorJson x : a.valor().raiz().elementos()) t.emplace_back(x.texto());
  const std::vector<std::string> esperado = {"plano ñ", "\"\\/\b\f\n\r\t", std::string("ñ\0x", 4), "\xF0\x9F\x98\x80",
                                             "a\x01" "b"};
  EXPECT_EQ(t, esperado);
}

TEST(ArbolJson, MiembrosEnOrdenYLaClaveRepetidaValeLaUltima) {
  auto a = ArbolJson::analizar(R"( {"b": 1, "a": {"x": [1, [2, 3], {}]}, "b": "dos", "c": null} )");
  ASSERT_TRUE(a) << a.error().texto();
  const ValorJson raiz = a.valor().raiz();
  ASSERT_TRUE(raiz.es_objeto());
  // cantidad counts members as written, repeats included: 4.
  EXPECT_EQ(raiz.cantidad(), 4u);
  std::vector<std::string> claves;
  for (auto [k, v] : raiz.miembros()) claves.emplace_back(k);
  EXPECT_EQ(claves, (std::vector<std::string>{"b", "a", "b", "c"}));
  // For a repeated key, miembro gives the last value.
  EXPECT_EQ(raiz.miembro("b")->texto(), "dos");
  EXPECT_TRUE(raiz.miembro("c")->es_nulo());
  EXPECT_FALSE(raiz.miembro("x").has_value());  // only the object's own keys
  const ValorJson x = *raiz.miembro("a")->miembro("x");
  EXPECT_EQ(x.cantidad(), 3u);
  std::vector<TipoJson> tipos;
  for (ValorJson e : x.elementos()) tipos.push_back(e.tipo());
  EXPECT_EQ(tipos, (std::vector<TipoJson>{TipoJson::Entero, TipoJson::Arreglo, TipoJson::Objeto}));

  // Handles stay valid when the tree is moved.
  ArbolJson movido = std::move(a).valor();
  // x was taken before the move and still reads its three elements.
  EXPECT_EQ(x.cantidad(), 3u);
  EXPECT_EQ(movido.raiz().miembro("b")->texto(), "dos");
}

}  // namespace
