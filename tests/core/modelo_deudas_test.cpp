/*
 * Tests for debts: the installment figures derived from a debt, its next due date and urgency, and
 * the rules for recording a debt, recording a payment and deleting a debt. The figure and
 * rejection tables are gtest value-parameterized suites whose case names become test names. Each
 * rejection case runs rechaza_sin_cambios on a fresh libro_con_deudas. Several rows use amounts
 * and counts the rules never produce, which pins down 64-bit wraparound and saturation of the
 * 32-bit installment counts.
 */
#include "modelo/deudas.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "comun/fechas_de_prueba.hpp"
#include "modelo_rechazo.hpp"

namespace tarvelo {
namespace {

constexpr Monto MIN_MONTO = std::numeric_limits<Monto>::min();
constexpr std::uint32_t MAX_U32 = std::numeric_limits<std::uint32_t>::max();

// Builds a debt with identifier 50 owed to "Banco". Its payments get identifiers from 60 up,
// today's moment and account 1 as source, all below the ultimo_id of 70 that libro_con_deudas
// sets.
Deuda deuda(Monto monto, std::uint32_t cuotas, std::vector<Monto> pagos = {},
            std::uint32_t previas = 0, std::optional<Fecha> vence = std::nullopt) {
  Deuda d;
  d.id = 50;
  d.acreedor = "Banco";
  d.monto = monto;
  d.cuotas = cuotas;
  d.cuotas_previas = previas;
  d.vence = vence;
  Id id = 60;
  for (Monto p : pagos) d.pagos.push_back(Pago{id++, momento(HOY_PRUEBA), p, 1});
  return d;
}

// ---- Figures --------------------------------------------------------------

struct Figuras {
  const char* caso;
  Deuda d;
  Monto valor_cuota;
  Monto pendiente;
  bool saldada;
  std::uint32_t cubiertas;
  std::uint32_t cuota_actual;
  Monto a_pagar;
  // Lets gtest print only the case name when a row fails.
  friend void PrintTo(const Figuras& c, std::ostream* os) { *os << c.caso; }
};

class FigurasDeDeuda : public ::testing::TestWithParam<Figuras> {};

// The rows fit these readings. Installments entered as already passed lower pendiente, but not
// below 0, and payments then subtract from it. saldada means pendiente is exactly 0, so overpaying
// is not settled. cubiertas is paid divided by the installment, saturating at 2^32 − 1.
// cuota_actual is previas + cubiertas + 1, capped at cuotas.
TEST_P(FigurasDeDeuda, DaLasCifrasDeLaCuota) {
  const Figuras& f = GetParam();
  EXPECT_EQ(valor_cuota(f.d), f.valor_cuota);
  EXPECT_EQ(pendiente(f.d), f.pendiente);
  EXPECT_EQ(esta_saldada(f.d), f.saldada);
  EXPECT_EQ(cuotas_cubiertas(f.d), f.cubiertas);
  EXPECT_EQ(cuota_actual(f.d), f.cuota_actual);
  EXPECT_EQ(a_pagar_ahora(f.d), f.a_pagar);
}

// mil_en_3_cuota_y_algo: 434 paid covers one 334 installment and 100 of the next, so 234 is asked.
// doce_mil_en_cuota_4: 12000 − 3 × 1000 leaves 9000. previas_de_mas: 1000 − 5 × 334 is held at 0,
// so it counts as settled. minimo_en_2_pagado: the installment equals (−2^63 + 1) / 2 rounded
// toward zero, and 0 − (−2^63) wraps to −2^63. Names must be unique identifiers for gtest.
INSTANTIATE_TEST_SUITE_P(
    Deudas, FigurasDeDeuda,
    ::testing::Values(
        // 1000 in 3: installments of 334, 334 and 332.
        Figuras{"mil_en_3_sin_pagos", deuda(1000, 3), 334, 1000, false, 0, 1, 334},
        Figuras{"mil_en_3_una_cuota", deuda(1000, 3, {334}), 334, 666, false, 1, 2, 334},
        Figuras{"mil_en_3_cuota_y_algo", deuda(1000, 3, {334, 100}), 334, 566, false, 1, 2, 234},
        Figuras{"mil_en_3_dos_cuotas", deuda(1000, 3, {334, 334}), 334, 332, false, 2, 3, 332},
        Figuras{"mil_en_3_saldada", deuda(1000, 3, {1000}), 334, 0, true, 2, 3, 0},
        // Entered at installment 4 of 12.
        Figuras{"doce_mil_en_cuota_4", deuda(12000, 12, {}, 3), 1000, 9000, false, 0, 4, 1000},
        Figuras{"doce_mil_en_cuota_4_pagada", deuda(12000, 12, {1000}, 3), 1000, 8000, false, 1, 5, 1000},
        // A single payment is always installment 1 and asks for all that is left.
        Figuras{"un_pago", deuda(1000, 1, {400}), 1000, 600, false, 0, 1, 600},
        // Values the rules never make.
        Figuras{"monto_cero_en_2", deuda(0, 2, {}, 1), 0, 0, true, 0, 2, 0},
        Figuras{"cero_cuotas", deuda(1000, 0, {300}), 1000, 700, false, 0, 0, 700},
        Figuras{"pagos_de_mas", deuda(1000, 2, {1500}), 500, -500, false, 3, 2, -500},
        Figuras{"previas_de_mas", deuda(1000, 3, {}, 5), 334, 0, true, 0, 3, 0},
        // The remainder takes the sign of what was paid: 500 - (-100).
        Figuras{"pagos_negativos", deuda(1000, 2, {-600}), 500, 1600, false, MAX_U32, 2, 600},
        // -3 in 2 has an installment of -1; the payments add up to -2^63.
        Figuras{"minimo_entre_menos_uno", deuda(-3, 2, {MIN_MONTO}), -1, MIN_MONTO, false, MAX_U32, 2, MIN_MONTO},
        Figuras{"minimo_sin_pagos", deuda(MIN_MONTO, 1), MIN_MONTO, 0, true, 0, 1, 0},
        Figuras{"minimo_en_2_pagado", deuda(MIN_MONTO, 2, {MIN_MONTO}), -4611686018427387903, MIN_MONTO, false, 2, 2,
                MIN_MONTO},
        Figuras{"cuenta_satura", deuda(1000, MAX_U32, {}, MAX_U32), 1, 0, true, 0, MAX_U32, 0}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(ProximoVencimiento, AvanzaUnMesPorCuotaCubierta) {
  const Fecha vence = dia(2026, 1, 10);
  EXPECT_EQ(proximo_vencimiento(deuda(12000, 12, {}, 3, vence)), vence);
  // 1000 paid covers one installment, moving the date one month.
  EXPECT_EQ(proximo_vencimiento(deuda(12000, 12, {1000}, 3, vence)), dia(2026, 2, 10));
  // 2500 covers two installments of 1000; the extra 500 moves nothing.
  EXPECT_EQ(proximo_vencimiento(deuda(12000, 12, {1000, 1500}, 3, vence)), dia(2026, 3, 10));
  // Across the end of the year.
  EXPECT_EQ(proximo_vencimiento(deuda(12000, 12, {3000}, 0, dia(2025, 11, 5))), dia(2026, 2, 5));
}

TEST(ProximoVencimiento, AjustaElDiaAlFinDelMes) {
  // January 31 plus one month clamps to February 28, or to the 29th in the leap year 2024.
  EXPECT_EQ(proximo_vencimiento(deuda(3000, 3, {1000}, 0, dia(2025, 1, 31))), dia(2025, 2, 28));
  EXPECT_EQ(proximo_vencimiento(deuda(3000, 3, {1000}, 0, dia(2024, 1, 31))), dia(2024, 2, 29));
  // Two months give March 31, so the day comes from vence each time, not from the clamped
  // February.
  EXPECT_EQ(proximo_vencimiento(deuda(3000, 3, {2000}, 0, dia(2025, 1, 31))), dia(2025, 3, 31));
}

TEST(ProximoVencimiento, QuedaEnVenceCuandoNoHayCuotasQueContar) {
  const Fecha vence = dia(2025, 12, 20);
  EXPECT_EQ(proximo_vencimiento(deuda(1000, 1, {500}, 0, vence)), vence);  // single payment
  EXPECT_EQ(proximo_vencimiento(deuda(0, 2, {}, 1, vence)), vence);        // installment of 0
  EXPECT_EQ(proximo_vencimiento(deuda(1000, 3, {333}, 0, vence)), vence);  // nothing covered yet
  EXPECT_EQ(proximo_vencimiento(deuda(1000, 3, {1000})), std::nullopt);    // no due date
}

TEST(ProximoVencimiento, NadaFueraDelCalendario) {
  // Negative payments saturate the covered installments at 2^32 - 1 months.
  const Deuda d = deuda(1000, 2, {-600}, 0, dia(2025, 12, 20));
  EXPECT_EQ(proximo_vencimiento(d), std::nullopt);
  // Urgency builds on the next due date, so it is empty too.
  EXPECT_EQ(urgencia_de_deuda(d, HOY_PRUEBA), std::nullopt);
  EXPECT_EQ(proximo_vencimiento(deuda(-3, 2, {MIN_MONTO}, 0, dia(2025, 12, 20))), std::nullopt);
}

TEST(UrgenciaDeDeuda, SeMideDesdeElProximoVencimiento) {
  // A debt with no due date has no urgency.
  EXPECT_EQ(urgencia_de_deuda(deuda(1000, 3), HOY_PRUEBA), std::nullopt);
  EXPECT_EQ(urgencia_de_deuda(deuda(1000, 3, {}, 0, dia(2025, 12, 10)), HOY_PRUEBA), Urgencia::Vencida);
  EXPECT_EQ(urgencia_de_deuda(deuda(1000, 3, {}, 0, dia(2025, 12, 16)), HOY_PRUEBA), Urgencia::Cerca);
  EXPECT_EQ(urgencia_de_deuda(deuda(1000, 3, {}, 0, dia(2025, 12, 24)), HOY_PRUEBA), Urgencia::Lejos);
  // Overdue by its first due date, but one installment is paid: due 10 January.
  EXPECT_EQ(urgencia_de_deuda(deuda(1000, 3, {334}, 0, dia(2025, 12, 10)), HOY_PRUEBA), Urgencia::Lejos);
}

// ---- Rules ----------------------------------------------------------------

// Cash of Ella (1) and Yo (2), a card (3), a debt of 1000 in 3 owed to "Banco" (4),
// and a card purchase's debt with one payment (5).
Libro libro_con_deudas() {
  // ultimo_id 70 makes 71 the next identifier handed out. Debt 5 (600 in one installment, 100
  // paid) has 500 left, and its gasto_id and card mark it as a purchase's debt.
  Libro l = libro_nuevo();
  l.cuentas.push_back(Cuenta{3, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
  Deuda a = deuda(1000, 3);
  a.id = 4;
  Deuda b = deuda(600, 1, {100});
  b.id = 5;
  b.gasto_id = 30;
  b.tarjeta = 3;
  l.deudas = {a, b};
  l.ultimo_id = 70;
  return l;
}

// The defaults describe an acceptable debt. Cases override fields by position: acreedor, monto,
// entro_a, cuotas, previas.
struct Registrar {
  std::string acreedor = "Banco";
  Monto monto = 1000;
  std::optional<Id> entro_a = std::nullopt;
  std::uint32_t cuotas = 3;
  std::uint32_t previas = 0;
};

Resultado<Nada> registrar(Libro& l, const Registrar& r) {
  // The motive is padded with spaces to show that it is stored trimmed.
  return registrar_deuda(l, momento(HOY_PRUEBA, 10), r.acreedor, " préstamo ", r.monto,
                         dia(2026, 1, 10), r.entro_a, r.cuotas, r.previas);
}

struct RechazoDeRegistro {
  const char* caso;
  Registrar datos;
  std::string mensaje;
  friend void PrintTo(const RechazoDeRegistro& c, std::ostream* os) { *os << c.caso; }
};

class RegistrarDeudaRechaza : public ::testing::TestWithParam<RechazoDeRegistro> {};

TEST_P(RegistrarDeudaRechaza, ConSuMensajeYSinTocarElLibro) {
  EXPECT_TRUE(rechaza_sin_cambios(
      libro_con_deudas(), [&](Libro& l) { return registrar(l, GetParam().datos); }, GetParam().mensaje));
}

// The checks run in this order: creditor, amount above 0, cuotas from 1 to 99, previas below
// cuotas (12 of 12 would put you at installment 13), and only then the receiving account's
// existence and that it is no card.
INSTANTIATE_TEST_SUITE_P(
    Deudas, RegistrarDeudaRechaza,
    ::testing::Values(
        // Each case also breaks every later check, to show the order.
        RechazoDeRegistro{"acreedor_vacio", {" \t ", 0, 99, 0, 0}, "Escribí a quién le debés"},
        RechazoDeRegistro{"monto_cero", {"Banco", 0, 99, 0, 0}, "Poné cuánto debés"},
        RechazoDeRegistro{"monto_negativo", {"Banco", -5, 3, 3, 0}, "Poné cuánto debés"},
        RechazoDeRegistro{"cero_cuotas", {"Banco", 1000, 99, 0, 0}, "Las cuotas van de 1 a 99"},
        RechazoDeRegistro{"cien_cuotas", {"Banco", 1000, 99, 100, 0}, "Las cuotas van de 1 a 99"},
        RechazoDeRegistro{"cuota_pasada", {"Banco", 1000, 99, 12, 12}, "La cuota en la que vas tiene que ser de 1 a 12"},
        RechazoDeRegistro{"cuenta_borrada", {"Banco", 1000, 99, 3, 0}, "Esa cuenta ya no existe"},
        RechazoDeRegistro{"a_tarjeta", {"Banco", 1000, 3, 3, 0},
                          "Con una tarjeta de crédito no se puede hacer eso: elegí otra cuenta"}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(RegistrarDeuda, AgregaLaDeudaConElProximoId) {
  Libro l = libro_con_deudas();
  // Entered at installment 12 of 12, the last one that is still accepted.
  ASSERT_TRUE(registrar(l, {"  Tía Marta\n", 90000, 2, 12, 11}).ok());
  EXPECT_EQ(l.ultimo_id, 71u);
  ASSERT_EQ(l.deudas.size(), 3u);
  EXPECT_EQ(l.deudas.back(), (Deuda{.id = 71,
                                    .fecha = momento(HOY_PRUEBA, 10),
                                    .acreedor = "Tía Marta",
                                    .motivo = "préstamo",
                                    .monto = 90000,
                                    .vence = dia(2026, 1, 10),
                                    .gasto_id = std::nullopt,
                                    .entro_a = 2,
                                    .tarjeta = std::nullopt,
                                    .cuotas = 12,
                                    .cuotas_previas = 11,
                                    .pagos = {}}));
}

struct RechazoDePago {
  const char* caso;
  Id deuda;
  Monto monto;
  Id de;
  std::string mensaje;
  friend void PrintTo(const RechazoDePago& c, std::ostream* os) { *os << c.caso; }
};

class RegistrarPagoRechaza : public ::testing::TestWithParam<RechazoDePago> {};

TEST_P(RegistrarPagoRechaza, ConSuMensajeYSinTocarElLibro) {
  const RechazoDePago& c = GetParam();
  EXPECT_TRUE(rechaza_sin_cambios(
      libro_con_deudas(), [&](Libro& l) { return registrar_pago(l, c.deuda, momento(HOY_PRUEBA), c.monto, c.de); },
      c.mensaje));
}

// Checks run on the paying account (exists, no card), then the debt, then the amount above 0, then
// that the amount is no more than pendiente. The message shows pendiente 1000 as "$10" and 500 as
// "$5", a hundredth of the stored figure.
INSTANTIATE_TEST_SUITE_P(
    Deudas, RegistrarPagoRechaza,
    ::testing::Values(
        RechazoDePago{"todo_borrado", 99, 0, 99, "Esa cuenta ya no existe"},
        RechazoDePago{"desde_tarjeta", 99, 0, 3,
                      "Con una tarjeta de crédito no se puede hacer eso: elegí otra cuenta"},
        RechazoDePago{"deuda_borrada", 99, 0, 1, "Esa deuda ya no existe"},
        RechazoDePago{"cero", 4, 0, 1, "Poné cuánto pagaste"},
        RechazoDePago{"negativo", 4, -1, 1, "Poné cuánto pagaste"},
        RechazoDePago{"un_centavo_de_mas", 4, 1001, 1, "Solo quedan $10"},
        RechazoDePago{"mas_que_lo_que_queda", 5, 501, 2, "Solo quedan $5"}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(RegistrarPago, AgregaElPagoHastaSaldarYLuegoRechaza) {
  Libro l = libro_con_deudas();
  // Payment identifiers come from ultimo_id in order, and each payment records its own source
  // account.
  ASSERT_TRUE(registrar_pago(l, 4, momento(HOY_PRUEBA, 9), 334, 2).ok());
  ASSERT_TRUE(registrar_pago(l, 4, momento(HOY_PRUEBA, 10), 666, 1).ok());
  const Deuda& d = l.deudas.front();
  ASSERT_EQ(d.pagos.size(), 2u);
  EXPECT_EQ(d.pagos[0], (Pago{71, momento(HOY_PRUEBA, 9), 334, 2}));
  EXPECT_EQ(d.pagos[1], (Pago{72, momento(HOY_PRUEBA, 10), 666, 1}));
  EXPECT_EQ(l.ultimo_id, 72u);
  EXPECT_TRUE(esta_saldada(d));
  // The purchase's debt keeps its single payment.
  EXPECT_EQ(l.deudas[1].pagos.size(), 1u);

  // Once settled, even 1 is more than what is left, shown as "$0".
  const auto r = registrar_pago(l, 4, momento(HOY_PRUEBA), 1, 1);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Solo quedan $0");
}

TEST(BorrarDeuda, RechazaLasDeUnaCompraYLasQueTienenPagos) {
  Libro l = libro_con_deudas();
  l.deudas[1].pagos.clear();  // a purchase's debt is refused even without payments
  l.deudas[0].pagos.push_back(Pago{80, momento(HOY_PRUEBA), 10, 1});
  const Libro antes = l;

  // Debt 5 comes from a purchase and debt 4 has a payment, so each is refused for its own reason.
  auto r = borrar_deuda(l, 5);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Esta deuda viene de una compra: corregí o borrá la compra");
  r = borrar_deuda(l, 4);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "Borrá primero los pagos de esta deuda");
  EXPECT_EQ(l, antes);
}

TEST(BorrarDeuda, QuitaSoloEsaYUnaQueYaNoExisteNoEsError) {
  Libro l = libro_con_deudas();
  Deuda otra = deuda(200, 1);
  otra.id = 6;
  l.deudas.push_back(otra);

  const Libro antes = l;
  // An unknown identifier succeeds and changes nothing.
  ASSERT_TRUE(borrar_deuda(l, 99).ok());
  EXPECT_EQ(l, antes);

  ASSERT_TRUE(borrar_deuda(l, 4).ok());
  ASSERT_EQ(l.deudas.size(), 2u);
  EXPECT_EQ(l.deudas[0].id, 5u);
  EXPECT_EQ(l.deudas[1].id, 6u);
  // Deleting keeps the others in order and does not lower ultimo_id.
  EXPECT_EQ(l.ultimo_id, antes.ultimo_id);
}

}  // namespace
}  // namespace tarvelo
