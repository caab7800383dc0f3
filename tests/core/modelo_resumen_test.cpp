/*
 * Tests dias_del_periodo, which lists each day of an inclusive range with a zero amount. Also
 * tests resumen_del_periodo, which sums the purchases, incomes and adjustments dated within the
 * range. It produces totals per person, a per-day spending list, borrowed money and money lost.
 * Each record's owner comes from the first account with that id. Purchase parts and shortfalls on
 * missing accounts still count in the totals but for neither person. Sums wrap instead of failing.
 */
#include "modelo/resumen.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

#include "comun/fechas_de_prueba.hpp"

namespace tarvelo {
namespace {

// The week of Tuesday 16 December 2025.
constexpr Fecha LUNES = dia(2025, 12, 15);
// Monday to Sunday around HOY_PRUEBA, which falls at index 1 of the week's days.
constexpr Fecha DOMINGO = dia(2025, 12, 21);

// Ella's cash (1), Yo's cash (2), Yo's bank (3), Ella's card (4).
Libro libro_de_prueba() {
  Libro l = libro_nuevo();
  l.cuentas.push_back(Cuenta{3, "Banco", TipoCuenta::Banco, Persona::Yo});
  l.cuentas.push_back(Cuenta{4, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
  l.ultimo_id = 100;
  return l;
}

Gasto gasto(FechaHora fecha, std::vector<Parte> salio, Monto prestado = 0) {
  // Static, so every call in the test binary gets a fresh id, starting at 10.
  static Id siguiente = 10;
  return Gasto{siguiente++, fecha, "algo", "", std::move(salio), prestado};
}

Monto suma_de_dias(const ResumenPeriodo& r) {
  // Sums the day buckets so a test can check that they add up to total_gastado.
  return std::accumulate(r.dias.begin(), r.dias.end(), Monto{0},
                         [](Monto t, const auto& d) { return sumar(t, d.second); });
}

TEST(DiasDelPeriodo, CadaDiaEnOrdenYVacioAlReves) {
  // Both ends are included and the range crosses a year: 30 and 31 December, then 1 and 2 January.
  const auto dias = dias_del_periodo(dia(2025, 12, 30), dia(2026, 1, 2));
  EXPECT_EQ(dias, (std::vector<std::pair<Fecha, Monto>>{
                      {dia(2025, 12, 30), 0}, {dia(2025, 12, 31), 0}, {dia(2026, 1, 1), 0}, {dia(2026, 1, 2), 0}}));
  EXPECT_EQ(dias_del_periodo(HOY_PRUEBA, HOY_PRUEBA).size(), 1u);
  // February of a leap year gives 29 days.
  EXPECT_EQ(dias_del_periodo(dia(2024, 2, 1), dia(2024, 2, 29)).size(), 29u);
  // An end before the start gives no days.
  EXPECT_TRUE(dias_del_periodo(HOY_PRUEBA, dia(2025, 12, 15)).empty());
}

TEST(ResumenDelPeriodo, UnaSemanaSinMovimientosEsTodoCero) {
  const ResumenPeriodo r = resumen_del_periodo(libro_de_prueba(), LUNES, DOMINGO);
  ResumenPeriodo cero;
  cero.dias = dias_del_periodo(LUNES, DOMINGO);
  EXPECT_EQ(r.dias.size(), 7u);
  // Equal to a default summary holding only the seven zero days.
  EXPECT_EQ(r, cero);
}

TEST(ResumenDelPeriodo, ReparteCadaCompraPorPersonaYPorDia) {
  Libro l = libro_de_prueba();
  l.gastos = {
      gasto(momento(HOY_PRUEBA, 12), {{1, 10000}, {3, 5000}}, 3000),
      // Its account is gone: counts in the total, for neither person.
      gasto(momento(dia(2025, 12, 18), 9), {{99, 700}, {2, 300}}),
      // A card purchase is its owner's spending in full, whatever was paid on it.
      gasto(momento(dia(2025, 12, 18), 20), {{4, 2000}}),
  };
  Deuda de_la_tarjeta;
  de_la_tarjeta.monto = 2000;
  de_la_tarjeta.gasto_id = l.gastos[2].id;
  de_la_tarjeta.pagos = {Pago{50, momento(HOY_PRUEBA), 1500, 1}};
  l.deudas.push_back(de_la_tarjeta);
  // A transfer moves money but is not spending.
  l.pases.push_back(Pase{51, momento(HOY_PRUEBA), 1, 3, 999});

  const ResumenPeriodo r = resumen_del_periodo(l, LUNES, DOMINGO);
  // First purchase is 10000 + 5000 + 3000 borrowed. The second is 700 + 300, with the missing
  // account's part still in the total. The third is the card's 2000 in full, despite 1500 paid.
  EXPECT_EQ(r.total_gastado, 18000 + 1000 + 2000);
  // Ella's cash 10000 and card 2000; the 700 and the borrowed 3000 belong to neither person.
  EXPECT_EQ(r.gastado_ella, 10000 + 2000);
  EXPECT_EQ(r.gastado_yo, 5000 + 300);
  EXPECT_EQ(r.total_prestado, 3000);
  // Index 1 is Tuesday; index 3, Thursday the 18th, holds 1000 + 2000.
  EXPECT_EQ(r.dias[1].second, 18000);
  EXPECT_EQ(r.dias[3].second, 3000);
  EXPECT_EQ(suma_de_dias(r), r.total_gastado);
  EXPECT_EQ(r.ingresos_ella, 0);
  EXPECT_EQ(r.perdido, 0);
}

TEST(ResumenDelPeriodo, LosBordesDelRangoSeCuentanPorLaFecha) {
  Libro l = libro_de_prueba();
  l.gastos = {
      gasto(FechaHora{LUNES, 0, 0}, {{1, 1}}),
      gasto(FechaHora{DOMINGO, 86399, 999'999'999}, {{1, 10}}),
      gasto(FechaHora{dia(2025, 12, 22), 0, 0}, {{1, 100}}),
      gasto(FechaHora{dia(2025, 12, 14), 86399, 0}, {{1, 1000}}),
  };
  l.ingresos = {
      Ingreso{60, FechaHora{DOMINGO, 86399, 0}, 2, TipoIngreso::Sueldo, 5, ""},
      Ingreso{61, FechaHora{dia(2025, 12, 22), 0, 0}, 2, TipoIngreso::Sueldo, 50, ""},
  };
  l.ajustes = {
      Ajuste{70, FechaHora{LUNES, 0, 0}, 1, -7},
      Ajuste{71, FechaHora{dia(2025, 12, 14), 86399, 0}, 1, -70},
  };
  const ResumenPeriodo r = resumen_del_periodo(l, LUNES, DOMINGO);
  // Only Monday at 00:00 and the last instant of Sunday fall inside: 1 + 10.
  EXPECT_EQ(r.total_gastado, 11);
  EXPECT_EQ(r.dias.front().second, 1);
  EXPECT_EQ(r.dias.back().second, 10);
  EXPECT_EQ(r.ingresos_yo, 5);
  // perdido is positive. The -7 adjustment on Monday counts; the -70 on the 14th does not.
  EXPECT_EQ(r.perdido, 7);
}

TEST(ResumenDelPeriodo, IngresosSinSaldosInicialesYPerdidoSoloLoQueFalta) {
  Libro l = libro_de_prueba();
  const FechaHora martes = momento(HOY_PRUEBA, 10);
  l.ingresos = {
      Ingreso{60, martes, 1, TipoIngreso::Sueldo, 500000, ""},
      Ingreso{61, martes, 1, TipoIngreso::Otro, 1000, ""},
      Ingreso{62, martes, 3, TipoIngreso::Sueldo, 400000, ""},
      Ingreso{63, martes, 2, TipoIngreso::SaldoInicial, 90000, ""},  // from a first cash count
      Ingreso{64, martes, 99, TipoIngreso::Sueldo, 7, ""},           // account gone
  };
  l.ajustes = {
      Ajuste{70, martes, 2, -2000},
      Ajuste{71, martes, 1, 300},  // a surplus is not money lost
      Ajuste{72, martes, 99, -5},
  };
  const ResumenPeriodo r = resumen_del_periodo(l, LUNES, DOMINGO);
  // Sueldo and Otro both count for Ella: 500000 + 1000. The initial balance and the income on
  // account 99 count for no one.
  EXPECT_EQ(r.ingresos_ella, 501000);
  EXPECT_EQ(r.ingresos_yo, 400000);
  // Shortfalls of 2000 and 5 (the latter on a missing account); the 300 surplus is left out.
  EXPECT_EQ(r.perdido, 2005);
  EXPECT_EQ(r.total_gastado, 0);
}

TEST(ResumenDelPeriodo, ElDuenoEsElDeLaPrimeraCuentaConEseId) {
  Libro l = libro_de_prueba();
  l.cuentas.push_back(Cuenta{1, "Otra", TipoCuenta::Banco, Persona::Yo});
  l.gastos = {gasto(momento(HOY_PRUEBA), {{1, 100}})};
  l.ingresos = {Ingreso{60, momento(HOY_PRUEBA), 1, TipoIngreso::Sueldo, 40, ""}};
  const ResumenPeriodo r = resumen_del_periodo(l, LUNES, DOMINGO);
  // Account 1 appears twice; the first entry, Ella's cash, decides the owner.
  EXPECT_EQ(r.gastado_ella, 100);
  EXPECT_EQ(r.gastado_yo, 0);
  EXPECT_EQ(r.ingresos_ella, 40);
}

TEST(ResumenDelPeriodo, UnRangoAlRevesNoCuentaNada) {
  Libro l = libro_de_prueba();
  l.gastos = {gasto(momento(HOY_PRUEBA), {{1, 100}}, 50)};
  l.ingresos = {Ingreso{60, momento(HOY_PRUEBA), 1, TipoIngreso::Sueldo, 40, ""}};
  l.ajustes = {Ajuste{70, momento(HOY_PRUEBA), 1, -3}};
  // A reversed range gives the default summary: no days and every total at 0.
  EXPECT_EQ(resumen_del_periodo(l, DOMINGO, LUNES), ResumenPeriodo{});
}

TEST(ResumenDelPeriodo, LasSumasDanLaVueltaSinFallar) {
  Libro l = libro_de_prueba();
  const Monto max = std::numeric_limits<Monto>::max();
  l.gastos = {gasto(momento(HOY_PRUEBA), {{1, max}, {2, 1}}, 1)};
  l.ajustes = {Ajuste{70, momento(HOY_PRUEBA), 1, std::numeric_limits<Monto>::min()}};
  const ResumenPeriodo r = resumen_del_periodo(l, LUNES, DOMINGO);
  // max + 1 wraps to min, and the borrowed 1 brings it to min + 1.
  EXPECT_EQ(r.total_gastado, std::numeric_limits<Monto>::min() + 1);
  EXPECT_EQ(r.dias[1].second, r.total_gastado);
  // Turning the minimum adjustment into a positive loss wraps back to the minimum.
  EXPECT_EQ(r.perdido, std::numeric_limits<Monto>::min());
}

}  // namespace
}  // namespace tarvelo
