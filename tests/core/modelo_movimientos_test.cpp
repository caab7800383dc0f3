/*
 * Tests the rules that record incomes, transfers between accounts and cash counts. Each test
 * checks the record appended, the identifier taken from the book's counter, and the balance
 * saldo_cuenta reports afterwards. Refusals are listed in priority order, with each case breaking
 * several checks at once, and run on a copy of the book that must still compare equal afterwards.
 * A cash count records nothing, an adjustment for the difference, or an initial-balance income,
 * depending on the account's earlier movements.
 */
#include "modelo/movimientos.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "comun/libro_de_prueba.hpp"
#include "modelo/cuentas.hpp"

namespace tarvelo {
namespace {

constexpr Id ELLA_EFECTIVO = 1;
constexpr Id YO_EFECTIVO = 2;
// No account in these books has this identifier.
constexpr Id BORRADA = 99;

// Ella's cash and Yo's cash, plus a card of Ella's.
struct LibroConTarjeta {
  Libro l = libro_nuevo();
  // libro_nuevo leaves the counter at 2 and the card comes next, so the first record a test adds
  // after it gets 4.
  Id visa = con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
};

TEST(RegistrarIngreso, AnotaConElSiguienteIdYLaNotaRecortada) {
  LibroConTarjeta b;
  // The note loses its spaces and tab; an empty note is accepted.
  ASSERT_TRUE(registrar_ingreso(b.l, FECHA_PRUEBA, YO_EFECTIVO, TipoIngreso::Sueldo, 150000, "  de diciembre \t"));
  ASSERT_TRUE(registrar_ingreso(b.l, FECHA_PRUEBA, YO_EFECTIVO, TipoIngreso::Otro, 1, ""));
  ASSERT_EQ(b.l.ingresos.size(), 2u);
  EXPECT_EQ(b.l.ingresos[0], (Ingreso{4, FECHA_PRUEBA, YO_EFECTIVO, TipoIngreso::Sueldo, 150000, "de diciembre"}));
  EXPECT_EQ(b.l.ingresos[1].id, 5u);
  EXPECT_EQ(b.l.ultimo_id, 5u);
  // 150000 + 1: both incomes land on Yo's cash.
  EXPECT_EQ(saldo_cuenta(b.l, YO_EFECTIVO), 150001);
}

struct CasoRechazo {
  std::string que;
  // Only the transfer cases read this; the income cases set it to 0.
  Id de;
  Id a;  // the receiving account; for an income, the only one
  Monto monto;
  std::string mensaje;
};

TEST(RegistrarIngreso, RechazosEnOrdenDePrioridad) {
  LibroConTarjeta b;
  // A missing account is reported first, then a card, and only then the amount; 0 and negative
  // amounts share one message.
  const std::vector<CasoRechazo> casos = {
      {"cuenta borrada, aunque el monto sea 0", 0, BORRADA, 0, "Esa cuenta ya no existe"},
      {"tarjeta, aunque el monto sea 0", 0, b.visa, 0, mensaje_tarjeta},
      {"monto 0", 0, ELLA_EFECTIVO, 0, "Poné cuánta plata entró"},
      {"monto negativo", 0, ELLA_EFECTIVO, -5, "Poné cuánta plata entró"},
  };
  for (const CasoRechazo& caso : casos) {
    SCOPED_TRACE(caso.que);
    // Each case works on its own copy, so the comparison after a refusal is against an untouched
    // book.
    Libro l = b.l;
    const Resultado<Nada> r = registrar_ingreso(l, FECHA_PRUEBA, caso.a, TipoIngreso::Sueldo, caso.monto, "x");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), caso.mensaje);
    EXPECT_EQ(l, b.l);
  }
}

TEST(RegistrarPase, MuevePlataEntreDosCuentas) {
  Libro l = libro_nuevo();
  ASSERT_TRUE(registrar_pase(l, FECHA_PRUEBA, ELLA_EFECTIVO, YO_EFECTIVO, 2500));
  ASSERT_EQ(l.pases.size(), 1u);
  EXPECT_EQ(l.pases[0], (Pase{3, FECHA_PRUEBA, ELLA_EFECTIVO, YO_EFECTIVO, 2500}));
  EXPECT_EQ(l.ultimo_id, 3u);
  // No check on funds: Ella's cash simply goes to -2500.
  EXPECT_EQ(saldo_cuenta(l, ELLA_EFECTIVO), -2500);
  EXPECT_EQ(saldo_cuenta(l, YO_EFECTIVO), 2500);
}

TEST(RegistrarPase, RechazosEnOrdenDePrioridad) {
  LibroConTarjeta b;
  // Order: missing origin, card origin (even towards a missing account), missing destination, card
  // destination, same account, then a non-positive amount. A card to itself still gets the card
  // message.
  const std::vector<CasoRechazo> casos = {
      {"desde una cuenta borrada hacia una tarjeta", BORRADA, b.visa, 0, "Esa cuenta ya no existe"},
      {"desde una tarjeta hacia una cuenta borrada", b.visa, BORRADA, 0, mensaje_tarjeta},
      {"hacia una cuenta borrada, aunque el monto sea 0", ELLA_EFECTIVO, BORRADA, 0, "Esa cuenta ya no existe"},
      {"hacia una tarjeta", ELLA_EFECTIVO, b.visa, 100, mensaje_tarjeta},
      {"de la tarjeta a sí misma", b.visa, b.visa, 100, mensaje_tarjeta},
      {"a la misma cuenta, aunque el monto sea 0", YO_EFECTIVO, YO_EFECTIVO, 0, "Elegí dos cuentas distintas"},
      {"de 0", ELLA_EFECTIVO, YO_EFECTIVO, 0, "Poné cuánta plata pasaste"},
      {"negativo", ELLA_EFECTIVO, YO_EFECTIVO, -1, "Poné cuánta plata pasaste"},
  };
  for (const CasoRechazo& caso : casos) {
    SCOPED_TRACE(caso.que);
    Libro l = b.l;
    const Resultado<Nada> r = registrar_pase(l, FECHA_PRUEBA, caso.de, caso.a, caso.monto);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), caso.mensaje);
    EXPECT_EQ(l, b.l);
  }
}

struct CasoConteo {
  std::string que;
  // A plain function pointer; the captureless lambdas below convert to it.
  void (*preparar)(Libro&, Id cuenta);
  Monto contado;
  std::string texto;
  std::optional<Monto> ajuste;         // the adjustment the count records, if any
  std::optional<Monto> saldo_inicial;  // the initial balance it records, if any
};

TEST(ContarPlata, AnotaLaDiferenciaYDejaElSaldoEnLoContado) {
  const auto con_ingreso_de_1000 = [](Libro& l, Id c) { con_ingreso(l, c, 100000); };
  const auto con_pase_de_300 = [](Libro& l, Id c) { con_pase(l, ELLA_EFECTIVO, c, 30000); };
  // Messages show amounts divided by 100 with a comma before the cents: 10000 is "$100" and 501 is
  // "$5,01".
  const std::vector<CasoConteo> casos = {
      {"cuadra", con_ingreso_de_1000, 100000, "Cuadra justo, no falta nada", {}, {}},
      {"faltan", con_ingreso_de_1000, 90000, "Faltan $100: quedó como plata perdida", -10000, {}},
      {"sobran", con_ingreso_de_1000, 110000, "Sobran $100: saldo corregido", 10000, {}},
      {"sobran tras un ajuste", [](Libro& l, Id c) { con_ajuste(l, c, -500); }, 1, "Sobran $5,01: saldo corregido",
       501, {}},
      {"sobran tras plata prestada", [](Libro& l, Id c) { con_prestamo(l, c, 100); }, 150,
       "Sobran $0,50: saldo corregido", 50, {}},
      {"solo compras", [](Libro& l, Id c) { con_gasto(l, {Parte{c, 20000}}); }, 50000,
       "Saldo inicial anotado: ahora hay $500", {}, 70000},
      {"solo un pase que entró", con_pase_de_300, 40000, "Saldo inicial anotado: ahora hay $400", {}, 10000},
      {"solo un pase, faltan", con_pase_de_300, 0, "Faltan $300: quedó como plata perdida", -30000, {}},
      {"sin movimientos, contado 0", [](Libro&, Id) {}, 0, "Cuadra justo, no falta nada", {}, {}},
  };
  // After an income, an adjustment or borrowed money, any difference becomes an adjustment. When
  // the account only had purchases or an incoming transfer, a surplus becomes an initial-balance
  // income instead, while a shortfall stays an adjustment. For example, a balance of -20000
  // counted as 50000 records an income of 70000.
  for (const CasoConteo& caso : casos) {
    SCOPED_TRACE(caso.que);
    Libro l = libro_nuevo();
    const Id caja = con_cuenta(l, "Caja", TipoCuenta::Efectivo, Persona::Yo);
    caso.preparar(l, caja);
    const Libro antes = l;
    // The identifier the recorded adjustment or income must take.
    const Id nuevo = antes.ultimo_id + 1;

    const Resultado<std::string> r = contar_plata(l, FECHA_PRUEBA, caja, caso.contado);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, caso.texto);
    EXPECT_EQ(saldo_cuenta(l, caja), caso.contado);

    Libro esperado = antes;
    if (caso.ajuste) esperado.ajustes.push_back(Ajuste{nuevo, FECHA_PRUEBA, caja, *caso.ajuste});
    if (caso.saldo_inicial)
      esperado.ingresos.push_back(Ingreso{nuevo, FECHA_PRUEBA, caja, TipoIngreso::SaldoInicial, *caso.saldo_inicial, ""});
    // The counter moves only when something was recorded.
    if (caso.ajuste || caso.saldo_inicial) esperado.ultimo_id = nuevo;
    // Comparing whole books also proves that nothing else was added or changed.
    EXPECT_EQ(l, esperado);
  }
}

TEST(ContarPlata, RechazaCuentasQueNoEstanYTarjetas) {
  LibroConTarjeta b;
  Libro l = b.l;
  EXPECT_EQ(contar_plata(l, FECHA_PRUEBA, BORRADA, 100).error(), "Esa cuenta ya no existe");
  EXPECT_EQ(contar_plata(l, FECHA_PRUEBA, b.visa, 100).error(), mensaje_tarjeta);
  // Both refusals left the book as it was.
  EXPECT_EQ(l, b.l);
}

TEST(ContarPlata, UnSaldoQueDioLaVueltaTambienQuedaEnLoContado) {
  Libro l = libro_nuevo();
  // Two maximum incomes wrap the balance to -2, so counting 1000 reports a surplus of 1002, shown
  // as $10,02.
  con_ingreso(l, YO_EFECTIVO, std::numeric_limits<Monto>::max());
  con_ingreso(l, YO_EFECTIVO, std::numeric_limits<Monto>::max());
  const Resultado<std::string> r = contar_plata(l, FECHA_PRUEBA, YO_EFECTIVO, 1000);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "Sobran $10,02: saldo corregido");
  EXPECT_EQ(saldo_cuenta(l, YO_EFECTIVO), 1000);
}

}  // namespace
}  // namespace tarvelo
