#include "almacen/valores_json.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "almacen/documento.hpp"

#include <cstdint>
#include <string>
#include <utility>

using namespace tarvelo;

namespace {

std::string sangria(int nivel) { return "\n" + std::string(2 * static_cast<std::size_t>(nivel), ' '); }

// Deeper than any book goes: the indentation is wider than the usual line break.
TEST(EscritorJson, SangraCualquierProfundidad) {
  constexpr int niveles = 12;
  std::string salida = "prefijo ";
  {
    EscritorJson w(salida);
    for (int i = 0; i < niveles; ++i) w.abrir_arreglo();
    w.abrir_objeto();
    w.clave("a");
    w.entero(std::int64_t{-1});
    w.clave("b");
    w.nulo();
    w.cerrar();
    w.texto("x");
    for (int i = 0; i < niveles; ++i) w.cerrar();
  }
  std::string esperado = "prefijo ";
  for (int i = 0; i < niveles; ++i) esperado += (i > 0 ? sangria(i) : "") + "[";
  esperado += sangria(niveles) + "{" + sangria(niveles + 1) + "\"a\": -1," + sangria(niveles + 1) + "\"b\": null" +
              sangria(niveles) + "}," + sangria(niveles) + "\"x\"";
  for (int i = niveles - 1; i >= 0; --i) esperado += sangria(i) + "]";
  EXPECT_EQ(salida, esperado);
}

// A string with no room reserved grows many times while it is written.
TEST(EscritorJson, CreceSinEspacioReservado) {
  constexpr std::uint64_t cantidad = 50'000;
  std::string salida;
  {
    EscritorJson w(salida);
    w.abrir_arreglo();
    for (std::uint64_t i = 0; i < cantidad; ++i) w.entero(i);
    w.abrir_arreglo();
    w.cerrar();
    w.cerrar();
  }
  std::string esperado = "[";
  for (std::uint64_t i = 0; i < cantidad; ++i) esperado += (i > 0 ? "," : "") + sangria(1) + std::to_string(i);
  esperado += "," + sangria(1) + "[]" + sangria(0) + "]";
  EXPECT_EQ(salida, esperado);
}

// Every byte value in a text long enough to be measured rather than guessed: what it asks
// for must cover what it writes, escapes included.
TEST(EscritorJson, UnTextoLargoSeEscapaEntero) {
  std::string texto;
  for (int vuelta = 0; vuelta < 3; ++vuelta)
    for (int c = 0; c < 256; ++c) texto += static_cast<char>(c);
  std::string esperado = "\"";
  for (const char ch : texto) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': esperado += "\\\""; break;
      case '\\': esperado += "\\\\"; break;
      case '\b': esperado += "\\b"; break;
      case '\t': esperado += "\\t"; break;
      case '\n': esperado += "\\n"; break;
      case '\f': esperado += "\\f"; break;
      case '\r': esperado += "\\r"; break;
      default: esperado += c < 0x20 ? fmt::format("\\u{:04x}", c) : std::string(1, ch);
    }
  }
  esperado += "\"";
  auto entre_comillas_100_veces = [](const std::string& escape) {
    std::string t = "\"";
    for (int i = 0; i < 100; ++i) t += escape;
    return t + "\"";
  };
  const std::pair<std::string, std::string> casos[] = {
      {texto, esperado},
      {std::string(100, '\x01'), entre_comillas_100_veces("\\u0001")},
      {std::string(100, '"'), entre_comillas_100_veces("\\\"")},
  };
  for (const auto& [t, escrito] : casos) {
    std::string salida;
    {
      EscritorJson w(salida);
      w.texto(t);
    }
    EXPECT_EQ(salida, escrito);
  }
}

// A book with a huge text takes about its own size to write, not six times each text's
// length (a 220 MB note would otherwise ask for 1.3 GB).
TEST(EscribirLibro, ReservaLoQueElTextoNecesita) {
  constexpr std::size_t mega = 1 << 20;
  for (const int donde : {0, 1, 2, 3}) {
    SCOPED_TRACE(donde);
    Libro l = libro_nuevo();
    const std::string enorme(8 * mega, 'x');
    if (donde == 0) l.cuentas[0].nombre = enorme;
    if (donde == 1) l.ingresos.push_back(Ingreso{3, {}, 1, TipoIngreso::Sueldo, 5, enorme});
    if (donde == 2) l.gastos.push_back(Gasto{3, {}, enorme, "", {Parte{1, 5}}, 0});
    if (donde == 3) l.nombre_yo = enorme;
    std::string salida;
    escribir_libro(l, salida);
    EXPECT_GT(salida.size(), enorme.size());
    EXPECT_LT(salida.capacity(), salida.size() + salida.size() / 8) << "room for " << salida.capacity();
  }
}

}  // namespace
