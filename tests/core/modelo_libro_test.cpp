#include "modelo/libro.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelo {
namespace {

TEST(LibroNuevo, DosCuentasDeEfectivoUnaPorPersona) {
  const Libro l = libro_nuevo();
  EXPECT_EQ(l.version, 2u);
  EXPECT_EQ(l.ultimo_id, 2u);
  EXPECT_EQ(l.nombre_ella, "Ella");
  EXPECT_EQ(l.nombre_yo, "Yo");
  const std::vector<Cuenta> cuentas = {
      {1, "Efectivo", TipoCuenta::Efectivo, Persona::Ella},
      {2, "Efectivo", TipoCuenta::Efectivo, Persona::Yo},
  };
  EXPECT_EQ(l.cuentas, cuentas);
  EXPECT_TRUE(l.gastos.empty());
  EXPECT_TRUE(l.ingresos.empty());
  EXPECT_TRUE(l.deudas.empty());
  EXPECT_TRUE(l.ajustes.empty());
  EXPECT_TRUE(l.pases.empty());
}

TEST(NuevoId, SigueAlMayorYNoSeReusa) {
  Libro l = libro_nuevo();
  EXPECT_EQ(nuevo_id(l), 3u);
  EXPECT_EQ(nuevo_id(l), 4u);
  EXPECT_EQ(l.ultimo_id, 4u);
}

TEST(FmtRegistro, NombreDeLaVarianteYElIdEntreParentesis) {
  using T = Registro::Tipo;
  const std::vector<std::pair<Registro, std::string>> casos = {
      {{T::Gasto, 12}, "Gasto(12)"},  {{T::Ingreso, 3}, "Ingreso(3)"}, {{T::Ajuste, 7}, "Ajuste(7)"},
      {{T::Pago, 40}, "Pago(40)"},    {{T::Deuda, 9}, "Deuda(9)"},     {{T::Pase, 105}, "Pase(105)"},
      {{T::Cuenta, 1}, "Cuenta(1)"},  {{T::Gasto, 18446744073709551615u}, "Gasto(18446744073709551615)"},
  };
  for (const auto& [r, texto] : casos) EXPECT_EQ(fmt_registro(r), texto);
}

TEST(NombreDePersona, SigueLosNombresDelLibro) {
  Libro l = libro_nuevo();
  EXPECT_EQ(nombre_de_persona(l, Persona::Ella), "Ella");
  EXPECT_EQ(nombre_de_persona(l, Persona::Yo), "Yo");
  l.nombre_ella = "Ana";
  l.nombre_yo = "Beto";
  EXPECT_EQ(nombre_de_persona(l, Persona::Ella), "Ana");
  EXPECT_EQ(nombre_de_persona(l, Persona::Yo), "Beto");
}

}  // namespace
}  // namespace tarvelo
