#include "modelo/libro.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "comun/libro_de_prueba.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "modelo/gastos.hpp"
#include "modelo/movimientos.hpp"
#include "modelo_rechazo.hpp"

namespace tarvelo {
namespace {

TEST(LibroNuevo, DosCuentasDeEfectivoUnaPorPersona) {
  const Libro l = libro_nuevo();
  EXPECT_EQ(l.version, 2u);
  EXPECT_EQ(l.ultimo_id, 2u);
  EXPECT_EQ(l.nombre_ella, "Ella");
  EXPECT_EQ(l.nombre_yo, "Yo");
  const Registros<Cuenta> cuentas = {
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

// The counter at its top: a rule that needs a new identifier is refused, whatever it adds,
// and never wraps round to 0 and then to identifiers that records already hold.
constexpr Id tope = std::numeric_limits<Id>::max();

template <class T>
Resultado<Nada> sin_valor(const Resultado<T>& r) {
  if (!r) return Rechazo{r.error()};
  return Nada{};
}

struct SinIds : testing::Test {
  // Every kind of record, with a card and a debt to pay, and the counter `faltan` short of its top.
  static Libro libro_casi_lleno(Id faltan) {
    Libro l = libro_nuevo();
    tarjeta = con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
    con_ingreso(l, 1, 50000);
    deuda = con_deuda(l, 1000);
    compra = con_gasto(l, {Parte{1, 300}});
    l.ultimo_id = tope - faltan;
    return l;
  }
  static DatosGasto compra_de(Id cuenta) {
    return DatosGasto{"Pan", "", {Parte{cuenta, 500}}, "", 0, FECHA_PRUEBA, std::nullopt, 1};
  }
  static inline Id tarjeta, deuda, compra;
};

TEST_F(SinIds, CadaReglaQueAgregaUnRegistroSeRechazaSinCambiarElLibro) {
  const Libro lleno = libro_casi_lleno(0);
  const std::vector<std::pair<const char*, std::function<Resultado<Nada>(Libro&)>>> reglas = {
      {"agregar_cuenta", [](Libro& l) { return sin_valor(agregar_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Yo)); }},
      {"registrar_ingreso", [](Libro& l) { return registrar_ingreso(l, FECHA_PRUEBA, 1, TipoIngreso::Otro, 5, ""); }},
      {"registrar_pase", [](Libro& l) { return registrar_pase(l, FECHA_PRUEBA, 1, 2, 5); }},
      {"contar_plata", [](Libro& l) { return sin_valor(contar_plata(l, FECHA_PRUEBA, 1, 1)); }},
      {"contar_plata_primera_vez", [](Libro& l) { return sin_valor(contar_plata(l, FECHA_PRUEBA, 2, 700)); }},
      {"registrar_deuda",
       [](Libro& l) { return registrar_deuda(l, FECHA_PRUEBA, "Juan", "", 5, std::nullopt, std::nullopt, 1, 0); }},
      {"registrar_pago", [](Libro& l) { return registrar_pago(l, deuda, FECHA_PRUEBA, 5, 1); }},
      {"guardar_gasto", [](Libro& l) { return sin_valor(guardar_gasto(l, std::nullopt, compra_de(1))); }},
  };
  for (const auto& [nombre, regla] : reglas) {
    EXPECT_TRUE(rechaza_sin_cambios(lleno, regla, mensaje_sin_ids)) << nombre;
  }
}

// A purchase on a card takes two identifiers, the purchase's and its debt's: with one
// left it is refused whole, while one paid in cash still fits.
TEST_F(SinIds, UnaCompraConDeudaNecesitaDos) {
  Libro l = libro_casi_lleno(1);
  EXPECT_TRUE(rechaza_sin_cambios(l, [](Libro& x) { return guardar_gasto(x, std::nullopt, compra_de(tarjeta)); },
                                  mensaje_sin_ids));
  const auto r = guardar_gasto(l, std::nullopt, compra_de(1));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->id, tope);
  EXPECT_EQ(l.ultimo_id, tope);
}

// What takes no new identifier still works with none left.
TEST_F(SinIds, LoQueNoAgregaRegistrosSigueAndando) {
  Libro l = libro_casi_lleno(0);
  EXPECT_TRUE(guardar_gasto(l, compra, compra_de(2))) << "editing a purchase keeps its identifier";
  EXPECT_TRUE(contar_plata(l, FECHA_PRUEBA, 1, saldo_cuenta(l, 1)));
  EXPECT_TRUE(cambiar_cuenta(l, 1, "Billetera", TipoCuenta::Efectivo, Persona::Ella));
  // Turning the edited purchase into a card one would create its debt: refused.
  EXPECT_TRUE(rechaza_sin_cambios(l, [](Libro& x) { return guardar_gasto(x, compra, compra_de(tarjeta)); },
                                  mensaje_sin_ids));
  EXPECT_EQ(l.ultimo_id, tope);
}

}  // namespace
}  // namespace tarvelo
