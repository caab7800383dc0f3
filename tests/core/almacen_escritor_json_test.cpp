#include "almacen/valores_json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

}  // namespace
