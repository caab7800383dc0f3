/*
 * Tests guardar_gasto, which validates a purchase's data, merges its rows per account, and either
 * appends it under a new identifier or rewrites an existing one in place when given its id. It
 * also creates, rewrites or removes the single debt tied to the purchase. Refusals run on a copy
 * through rechaza_sin_cambios, so each one checks both the message and that the book is untouched.
 * The cases also pin the order of the checks and how identifiers are spent: one per purchase, one
 * more for a card or borrowed-money debt, and none for an edit that keeps its debt.
 */
#include "modelo/gastos.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "comun/fechas_de_prueba.hpp"
#include "modelo/deudas.hpp"
#include "modelo_rechazo.hpp"

namespace tarvelo {
namespace {

// Cash of Ella (1) and Yo (2), Yo's bank (3), Ella's card Visa (4), Yo's card Master (5);
// the next identifier is 41.
Libro libro_de_prueba() {
  Libro l = libro_nuevo();
  l.cuentas.push_back(Cuenta{3, "Banco", TipoCuenta::Banco, Persona::Yo});
  l.cuentas.push_back(Cuenta{4, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
  l.cuentas.push_back(Cuenta{5, "Master", TipoCuenta::Tarjeta, Persona::Yo});
  l.ultimo_id = 40;
  return l;
}

DatosGasto compra(std::vector<Parte> partes, Monto prestado = 0, std::string quien_presto = "",
                  std::uint32_t cuotas = 1) {
  DatosGasto d;
  // Padded with spaces and a tab so the tests can check that both texts come back trimmed as
  // "Heladera" and "Garbarino".
  d.detalle = "  Heladera ";
  d.lugar = "\tGarbarino ";
  d.partes = std::move(partes);
  d.prestado = prestado;
  d.quien_presto = std::move(quien_presto);
  d.fecha = momento(HOY_PRUEBA, 18, 30);
  d.vence = dia(2026, 1, 10);
  d.cuotas = cuotas;
  return d;
}

// ---- Refusals ---------------------------------------------------------------

struct RechazoDeGasto {
  const char* caso;
  DatosGasto datos;
  std::string mensaje;
  // Prints only the case name, so gtest reports a failing parameter by that name rather than by a
  // dump of the struct.
  friend void PrintTo(const RechazoDeGasto& c, std::ostream* os) { *os << c.caso; }
};

DatosGasto sin_detalle(DatosGasto d) {
  // Whitespace only, newline included: it must count as an empty detail.
  d.detalle = " \n ";
  return d;
}

class GuardarGastoRechaza : public ::testing::TestWithParam<RechazoDeGasto> {};

// Read top to bottom, the cases give the check order. First a blank detail, then negative amounts,
// then a zero total, a missing account, two cards, a card plus borrowed money, a blank lender, and
// last instalments outside 1..99. Negatives are judged per row before rows merge, so -100 and 100
// on one account still fail. Zero cuotas are refused even when no debt would be created.
TEST_P(GuardarGastoRechaza, ConSuMensajeYSinTocarElLibro) {
  // No id, so each case is a new purchase on a fresh test book.
  EXPECT_TRUE(rechaza_sin_cambios(
      libro_de_prueba(), [&](Libro& l) { return guardar_gasto(l, std::nullopt, GetParam().datos); },
      GetParam().mensaje));
}

// Each case also breaks later checks, to show which message wins.
INSTANTIATE_TEST_SUITE_P(
    Gastos, GuardarGastoRechaza,
    ::testing::Values(
        RechazoDeGasto{"sin_detalle", sin_detalle(compra({{1, -5}, {99, 100}}, -1, "", 0)), "Escribí qué compraste"},
        RechazoDeGasto{"parte_negativa", compra({{99, 100}, {4, 10}, {5, 10}, {1, -1}}, 0, "", 0),
                       "Los montos no pueden ser negativos"},
        RechazoDeGasto{"negativa_que_se_compensa", compra({{1, -100}, {1, 100}}), "Los montos no pueden ser negativos"},
        RechazoDeGasto{"prestado_negativo", compra({{99, 100}}, -1), "Los montos no pueden ser negativos"},
        RechazoDeGasto{"todo_en_cero", compra({{1, 0}, {99, 0}, {4, 0}}, 0, "", 0), "Poné cuánto se gastó"},
        RechazoDeGasto{"cuenta_borrada", compra({{1, 100}, {99, 50}, {4, 10}, {5, 10}}, 0, "", 0),
                       "Esa cuenta ya no existe"},
        RechazoDeGasto{"dos_tarjetas", compra({{4, 100}, {5, 100}}, 30, "", 0), "Una compra puede ir a una sola tarjeta"},
        RechazoDeGasto{"tarjeta_y_prestada", compra({{4, 100}}, 30, "", 0),
                       "Una compra no puede ser con tarjeta y con plata prestada a la vez"},
        RechazoDeGasto{"prestada_sin_quien", compra({{1, 100}}, 30, "  ", 0), "Escribí quién te prestó la plata"},
        RechazoDeGasto{"cero_cuotas_sin_deuda", compra({{1, 100}}, 0, "", 0), "Las cuotas van de 1 a 99"},
        RechazoDeGasto{"cien_cuotas", compra({{4, 100}}, 0, "", 100), "Las cuotas van de 1 a 99"}),
    [](const auto& info) { return std::string(info.param.caso); });

// ---- New purchases ------------------------------------------------------------

TEST(GuardarGasto, JuntaLasFilasPorCuentaYDejaAfueraLosCeros) {
  Libro l = libro_de_prueba();
  // A zero row on an account the book lacks is dropped before the accounts are checked.
  const auto r = guardar_gasto(l, std::nullopt, compra({{3, 0}, {99, 0}, {2, 100}, {1, 0}, {3, 30}, {2, 50}}));
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->id, 41u);
  // 180 is 30 on account 3 plus 100 and 50 merged on account 2; the zero rows add nothing.
  EXPECT_EQ(r->total, 180);
  // Cash only, so there is no debt and only one identifier is spent, leaving the counter at 41.
  EXPECT_EQ(r->deuda, nullptr);
  ASSERT_EQ(l.gastos.size(), 1u);
  const Gasto& g = l.gastos.front();
  // Each account stays where it first appeared, even when that row was 0.
  EXPECT_EQ(g.salio, (std::vector<Parte>{{3, 30}, {2, 150}}));
  EXPECT_EQ(g.detalle, "Heladera");
  EXPECT_EQ(g.lugar, "Garbarino");
  EXPECT_EQ(g.fecha, momento(HOY_PRUEBA, 18, 30));
  EXPECT_EQ(g.prestado, 0);
  EXPECT_TRUE(l.deudas.empty());
  EXPECT_EQ(l.ultimo_id, 41u);
}

TEST(GuardarGasto, CompraConTarjetaTomaDosIdsYCreaLaDeudaConLaTarjeta) {
  Libro l = libro_de_prueba();
  // Two rows on the same card are one card part; the typed lender is ignored.
  const auto r = guardar_gasto(l, std::nullopt, compra({{4, 700000}, {1, 0}, {4, 500000}}, 0, "Pedro", 12));
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->id, 41u);
  // The purchase takes 41 and its card debt 42, in that order.
  EXPECT_EQ(l.ultimo_id, 42u);
  ASSERT_EQ(l.gastos.size(), 1u);
  EXPECT_EQ(l.gastos[0].id, 41u);
  // The zero cash row is dropped and the two card rows merge into 700000 + 500000.
  EXPECT_EQ(l.gastos[0].salio, (std::vector<Parte>{{4, 1200000}}));
  ASSERT_EQ(l.deudas.size(), 1u);
  EXPECT_EQ(r->total, 1200000);
  // The returned pointer points into l.deudas, so it is only valid while that vector is not
  // resized.
  EXPECT_EQ(r->deuda, &l.deudas[0]);
  // The card debt takes its creditor from the card's name and its reason from the trimmed detail.
  // Its date, due date and instalments come from the purchase data. It starts with no payments and
  // no earlier instalments.
  EXPECT_EQ(l.deudas[0], (Deuda{.id = 42,
                                .fecha = momento(HOY_PRUEBA, 18, 30),
                                .acreedor = "Visa",
                                .motivo = "Heladera",
                                .monto = 1200000,
                                .vence = dia(2026, 1, 10),
                                .gasto_id = 41,
                                .entro_a = std::nullopt,
                                .tarjeta = 4,
                                .cuotas = 12,
                                .cuotas_previas = 0,
                                .pagos = {}}));
}

TEST(GuardarGasto, PlataPrestadaCreaUnaDeudaConQuienPresto) {
  Libro l = libro_de_prueba();
  // 3000 borrowed from a padded lender name, on top of 10000 cash and 5000 bank.
  const auto r = guardar_gasto(l, std::nullopt, compra({{1, 10000}, {3, 5000}}, 3000, "  Tía Marta ", 2));
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(l.deudas.size(), 1u);
  const Deuda& d = l.deudas[0];
  EXPECT_EQ(d.acreedor, "Tía Marta");
  EXPECT_EQ(d.monto, 3000);
  EXPECT_EQ(d.cuotas, 2u);
  // A borrowed-money debt carries no card.
  EXPECT_EQ(d.tarjeta, std::nullopt);
  EXPECT_EQ(d.gasto_id, 41u);
  EXPECT_EQ(l.gastos[0].prestado, 3000);
  // The total includes the borrowed money: 10000 + 5000 + 3000.
  EXPECT_EQ(r->total, 18000);
  EXPECT_EQ(r->deuda, &d);
  // Only borrowed money, no part at all, is a purchase too.
  ASSERT_TRUE(guardar_gasto(l, std::nullopt, compra({}, 500, "Pedro")).ok());
  // The second purchase takes 43 and its debt 44, right after the first pair, 41 and 42.
  EXPECT_EQ(l.gastos.back().id, 43u);
  EXPECT_EQ(l.deudas.back().id, 44u);
}

// Only the card's part is owed, wherever it stands among the others.
TEST(GuardarGasto, LaDeudaEsLaParteDeLaTarjeta) {
  Libro l = libro_de_prueba();
  const auto r = guardar_gasto(l, std::nullopt, compra({{1, 10}, {5, 20}, {3, 40}}, 0, "", 2));
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(l.deudas.size(), 1u);
  // Only the 20 on Master is owed; the 10 in cash and the 40 in the bank are not.
  EXPECT_EQ(l.deudas[0].monto, 20);
  EXPECT_EQ(l.deudas[0].tarjeta, std::optional<Id>(5));
  EXPECT_EQ(l.deudas[0].acreedor, "Master");
  // Every row is non-zero and on a distinct account, so all are kept in the order given.
  EXPECT_EQ(l.gastos[0].salio, (std::vector<Parte>{{1, 10}, {5, 20}, {3, 40}}));
}

// ---- Editing ------------------------------------------------------------------

// Three purchases, the middle one (42) on the card with its debt (43) between two other debts.
class EditarGasto : public ::testing::Test {
 protected:
  // Debts 30 and 31 are pushed by hand with ids below the counter. That leaves the counter at 40,
  // so the purchases get 41, 42 (with debt 43) and 44.
  void SetUp() override {
    l = libro_de_prueba();
    Deuda antes;
    antes.id = 30;
    antes.acreedor = "Banco";
    antes.monto = 100;
    l.deudas.push_back(antes);
    ASSERT_TRUE(guardar_gasto(l, std::nullopt, compra({{1, 100}})).ok());
    ASSERT_TRUE(guardar_gasto(l, std::nullopt, compra({{4, 1200000}}, 0, "", 12)).ok());
    ASSERT_TRUE(guardar_gasto(l, std::nullopt, compra({{2, 300}})).ok());
    Deuda despues = antes;
    despues.id = 31;
    l.deudas.push_back(despues);
    // Guards the position that ligada() relies on.
    ASSERT_EQ(l.deudas[1].id, 43u);
  }

  // Found by position, so the tests also prove that an edit keeps the linked debt at index 1.
  Deuda& ligada() { return l.deudas[1]; }
  // Appends a payment directly, without taking an identifier from the counter.
  void pagar(Monto monto) { ligada().pagos.push_back(Pago{90, momento(HOY_PRUEBA), monto, 1}); }

  ::testing::AssertionResult rechaza(const DatosGasto& datos, const std::string& mensaje) {
    // rechaza_sin_cambios takes the book by value, so a refusal never touches the fixture's book.
    return rechaza_sin_cambios(l, [&](Libro& copia) { return guardar_gasto(copia, 42, datos); }, mensaje);
  }

  Libro l;
};

TEST_F(EditarGasto, ReemplazaEnSuLugarYReescribeLaDeuda) {
  // The 300000 paid must survive the rewrite; the new amount is above it.
  pagar(300000);
  const Deuda antes = ligada();
  DatosGasto datos = compra({{5, 1500000}}, 0, "", 6);
  datos.detalle = "Lavarropas";
  datos.fecha = momento(dia(2025, 12, 1), 9);
  datos.vence = std::nullopt;

  const auto r = guardar_gasto(l, 42, datos);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->id, 42u);
  // Still 44: the edit reuses 42 and the debt keeps 43.
  EXPECT_EQ(l.ultimo_id, 44u);
  ASSERT_EQ(l.gastos.size(), 3u);
  EXPECT_EQ(l.gastos[1].id, 42u);
  EXPECT_EQ(l.gastos[1].detalle, "Lavarropas");
  EXPECT_EQ(l.gastos[1].salio, (std::vector<Parte>{{5, 1500000}}));

  ASSERT_EQ(l.deudas.size(), 3u);
  const Deuda& d = ligada();
  EXPECT_EQ(r->deuda, &d) << "the rewritten debt, in its place";
  EXPECT_EQ(r->total, 1500000);
  // Id and payments stay; every other field follows the new data, including the new date and the
  // cleared due date.
  EXPECT_EQ(d.id, antes.id);
  EXPECT_EQ(d.gasto_id, 42u);
  EXPECT_EQ(d.pagos, antes.pagos);
  EXPECT_EQ(d.monto, 1500000);
  EXPECT_EQ(d.acreedor, "Master");
  EXPECT_EQ(d.tarjeta, 5u);
  EXPECT_EQ(d.motivo, "Lavarropas");
  EXPECT_EQ(d.cuotas, 6u);
  EXPECT_EQ(d.vence, std::nullopt);
  EXPECT_EQ(d.fecha, momento(dia(2025, 12, 1), 9));
}

TEST_F(EditarGasto, LaDeudaConservaLoQueNoVieneDeLaCompra) {
  // Neither field comes from DatosGasto, so the edit must carry them over unchanged.
  ligada().entro_a = 2;
  ligada().cuotas_previas = 2;
  ASSERT_TRUE(guardar_gasto(l, 42, compra({{4, 900000}}, 0, "", 3)).ok());
  EXPECT_EQ(ligada().entro_a, 2u);
  EXPECT_EQ(ligada().cuotas_previas, 2u);
  EXPECT_EQ(ligada().cuotas, 3u);
}

TEST_F(EditarGasto, NoDejaLaDeudaPorDebajoDeLoPagado) {
  pagar(300000);
  EXPECT_TRUE(rechaza(compra({{4, 200000}}, 0, "", 12), "De esa deuda ya pagaste $3.000. No puede quedar en menos"));
  // Taking the card away leaves a debt of 0.
  EXPECT_TRUE(rechaza(compra({{1, 1200000}}), "De esa deuda ya pagaste $3.000. No puede quedar en menos"));
  // Exactly what was paid is accepted.
  ASSERT_TRUE(guardar_gasto(l, 42, compra({{4, 300000}}, 0, "", 12)).ok());
  // A debt of 300000 with 300000 paid counts as settled.
  EXPECT_TRUE(esta_saldada(ligada()));
}

TEST_F(EditarGasto, SinDeudaQuitaLaLigadaYLasOtrasQuedanEnOrden) {
  // Paying the purchase in cash removes debt 43.
  ASSERT_TRUE(guardar_gasto(l, 42, compra({{1, 1200000}})).ok());
  ASSERT_EQ(l.deudas.size(), 2u);
  // The debts on either side keep their relative order.
  EXPECT_EQ(l.deudas[0].id, 30u);
  EXPECT_EQ(l.deudas[1].id, 31u);
  EXPECT_EQ(deuda_ligada(l, 42), nullptr);
}

TEST_F(EditarGasto, DePrestadaASinDeudaYDeVueltaConIdNuevo) {
  // Purchase 41 had no debt. The new borrowed-money debt takes 45 and goes to the end of the list.
  ASSERT_TRUE(guardar_gasto(l, 41, compra({{1, 100}}, 500, "Pedro")).ok());
  const Deuda* d = deuda_ligada(l, 41);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->id, 45u);
  EXPECT_EQ(d->acreedor, "Pedro");
  EXPECT_EQ(l.deudas.back().id, 45u);

  // Removing the debt again does not give its identifier back: the counter stays at 45.
  ASSERT_TRUE(guardar_gasto(l, 41, compra({{1, 100}})).ok());
  EXPECT_EQ(deuda_ligada(l, 41), nullptr);
  EXPECT_EQ(l.ultimo_id, 45u);
}

TEST_F(EditarGasto, UnGastoBorradoNoSePuedeEditar) {
  l.gastos.erase(l.gastos.begin() + 1);
  // Invalid data is refused before the purchase is looked up, so the cuotas message wins over the
  // missing purchase.
  EXPECT_TRUE(rechaza(compra({{1, 100}}, 0, "", 0), "Las cuotas van de 1 a 99"));
  EXPECT_TRUE(rechaza(compra({{1, 100}}), "Ese gasto ya no existe"));
}

// ---- Helpers ----------------------------------------------------------------

TEST(DeudaLigada, EsLaPrimeraDeLaCompra) {
  Libro l = libro_de_prueba();
  // Debts 8 and 9 both point at purchase 5, and debt 7 at purchase 3. Each payment's amount equals
  // its debt's id, so a paid total of 8 shows which debt was read.
  for (Id id : {7, 8, 9}) {
    Deuda d;
    d.id = id;
    d.gasto_id = id == 7 ? 3 : 5;
    d.pagos = {Pago{20 + id, momento(HOY_PRUEBA), static_cast<Monto>(id), 1}};
    l.deudas.push_back(d);
  }
  // Index 1 is the first debt for purchase 5; debt 9 is never reached.
  EXPECT_EQ(posicion_deuda_ligada(l, 5), 1u);
  ASSERT_NE(deuda_ligada(l, 5), nullptr);
  EXPECT_EQ(deuda_ligada(l, 5)->id, 8u);
  // No debt points at purchase 6.
  EXPECT_EQ(posicion_deuda_ligada(l, 6), std::nullopt);
  EXPECT_EQ(pagado_de_deuda_ligada(l, posicion_deuda_ligada(l, 5)), 8);
  // No position means nothing was paid.
  EXPECT_EQ(pagado_de_deuda_ligada(l, std::nullopt), 0);
}

}  // namespace
}  // namespace tarvelo
