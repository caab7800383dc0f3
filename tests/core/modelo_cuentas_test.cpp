/*
 * Tests for the account rules of a book (Libro) whose accounts belong to one of two people, Ella
 * and Yo. The rules covered are display names, adding, changing and deleting accounts, and
 * balances plus the "money recorded" figures. Each test builds a book with libro_nuevo and the
 * con_* helpers, then calls the function under test. On a rejection it checks the exact
 * user-facing message and compares the book with a copy taken before, so a refused call must leave
 * everything unchanged. The last group checks the one-pass saldos_de_cuentas against the
 * per-account functions on fixed and pseudo-random books, including 64-bit sums that wrap.
 */
#include "modelo/cuentas.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "comun/libro_de_prueba.hpp"
#include "generar_libro.hpp"

namespace tarvelo {
namespace {

// Identifiers of the cash accounts that libro_nuevo creates, one per person. The tests expect both
// to be named "Efectivo" and the next new account to get 3.
constexpr Id ELLA_EFECTIVO = 1;
constexpr Id YO_EFECTIVO = 2;

TEST(NombreParaMostrar, AgregaElDuenoSoloCuandoOtraCuentaSeLlamaIgual) {
  Libro l = libro_nuevo();
  EXPECT_EQ(nombre_para_mostrar(l, ELLA_EFECTIVO), "Efectivo (Ella)");
  EXPECT_EQ(nombre_para_mostrar(l, YO_EFECTIVO), "Efectivo (Yo)");
  // An identifier with no account shows as "?" instead of failing.
  EXPECT_EQ(nombre_para_mostrar(l, 99), "?");

  // Renaming Yo's cash removes the clash, so Ella's account loses its owner suffix although
  // nothing about it changed.
  ASSERT_TRUE(cambiar_cuenta(l, YO_EFECTIVO, "Caja", TipoCuenta::Efectivo, Persona::Yo));
  EXPECT_EQ(nombre_para_mostrar(l, ELLA_EFECTIVO), "Efectivo");
  EXPECT_EQ(nombre_para_mostrar(l, YO_EFECTIVO), "Caja");

  // The owner is named with the book's names, and only ASCII letters fold.
  l.nombre_ella = "Ana";
  const Id banco = con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Ella);
  const Id otro_banco = con_cuenta(l, "BANCO", TipoCuenta::Banco, Persona::Yo);
  const Id nandu = con_cuenta(l, "Ñandú", TipoCuenta::Billetera, Persona::Ella);
  const Id otro_nandu = con_cuenta(l, "ñandú", TipoCuenta::Billetera, Persona::Yo);
  // "Banco" and "BANCO" fold to the same ASCII lower case, so both get an owner. Ella's owner is
  // "Ana" from nombre_ella, while Yo keeps the default "Yo".
  EXPECT_EQ(nombre_para_mostrar(l, banco), "Banco (Ana)");
  EXPECT_EQ(nombre_para_mostrar(l, otro_banco), "BANCO (Yo)");
  // "Ñ" and "ñ" are outside ASCII and are not folded, so these names count as different and get no
  // suffix.
  EXPECT_EQ(nombre_para_mostrar(l, nandu), "Ñandú");
  EXPECT_EQ(nombre_para_mostrar(l, otro_nandu), "ñandú");
}

// Built once for a whole list, the names are those of `nombre_para_mostrar`, also in books
// that no rule makes: two accounts sharing an identifier, or three sharing a name.
TEST(NombresDeCuentas, LosMismosNombresEnUnaSolaPasada) {
  Libro l = libro_nuevo();
  l.nombre_yo = "Beto";
  con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Ella);
  con_cuenta(l, "BANCO", TipoCuenta::Tarjeta, Persona::Yo);
  con_cuenta(l, "banco", TipoCuenta::Banco, Persona::Yo);
  con_cuenta(l, "Ñandú", TipoCuenta::Billetera, Persona::Ella);
  con_cuenta(l, "ñandú", TipoCuenta::Billetera, Persona::Yo);
  const Id gemela = con_cuenta(l, "Gemela", TipoCuenta::Efectivo, Persona::Ella);
  l.cuentas.push_back(Cuenta{gemela, "Gemela", TipoCuenta::Banco, Persona::Yo});  // same identifier
  const Id repetida = con_cuenta(l, "Caja", TipoCuenta::Efectivo, Persona::Ella);
  l.cuentas.push_back(Cuenta{repetida, "Otra", TipoCuenta::Banco, Persona::Yo});  // the first one counts
  con_cuenta(l, "otra", TipoCuenta::Efectivo, Persona::Yo);

  // Built once from the book, then queried by identifier.
  const NombresDeCuentas nombres(l);
  EXPECT_EQ(nombres.nombre(1), "Efectivo (Ella)");
  EXPECT_EQ(nombres.nombre(4), "BANCO (Beto)");
  // Two entries that share both identifier and name do not clash with each other, so no owner is
  // added.
  EXPECT_EQ(nombres.nombre(gemela), "Gemela");
  // Only the first entry with this identifier is named, and "Caja" clashes with nothing.
  EXPECT_EQ(nombres.nombre(repetida), "Caja");
  EXPECT_EQ(nombres.nombre(999), "?");
  EXPECT_EQ(nombres.cuenta(999), nullptr);
  // Sweeps every identifier from 0 to one past ultimo_id, so unused ones are compared too, both as
  // names and as the account pointer found.
  for (Id id = 0; id <= l.ultimo_id + 1; ++id) {
    EXPECT_EQ(nombres.nombre(id), nombre_para_mostrar(l, id)) << id;
    EXPECT_EQ(nombres.cuenta(id), buscar_cuenta(l, id)) << id;
  }
}

struct CasoAgregar {
  std::string nombre;
  Persona dueno;
  std::string mensaje;  // empty: accepted
};

TEST(AgregarCuenta, ValidaElNombreContraLasCuentasDelMismoDueno) {
  // Each case runs on a fresh book holding Ella's "éxito" bank account and the two cash accounts.
  // Names are trimmed, including non-breaking and ideographic spaces. They are compared
  // case-insensitively with Unicode lower-casing, only against the same owner's accounts, unlike
  // the ASCII-only folding of display names. The message quotes the trimmed name as typed.
  const std::vector<CasoAgregar> casos = {
      {"  efectivo  ", Persona::Ella, "Ella ya tiene una cuenta que se llama «efectivo»"},
      {"EFECTIVO", Persona::Yo, "Yo ya tiene una cuenta que se llama «EFECTIVO»"},
      {"ÉXITO", Persona::Ella, "Ella ya tiene una cuenta que se llama «ÉXITO»"},  // needs Unicode lower-casing
      {"   ", Persona::Ella, "Ponele un nombre a la cuenta"},
      {"\u00A0\t\u3000", Persona::Yo, "Ponele un nombre a la cuenta"},
      {"Éxito", Persona::Yo, ""},  // the other person may use the same name
      {"Efectivo 2", Persona::Ella, ""},
  };
  for (const CasoAgregar& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Libro l = libro_nuevo();
    con_cuenta(l, "éxito", TipoCuenta::Banco, Persona::Ella);
    // The copy lets a rejection be checked as leaving the book untouched, ultimo_id included.
    const Libro antes = l;
    const Resultado<Id> r = agregar_cuenta(l, caso.nombre, TipoCuenta::Banco, caso.dueno);
    if (caso.mensaje.empty()) {
      ASSERT_TRUE(r) << r.error();
      // An accepted account takes ultimo_id + 1 and advances the counter to it.
      EXPECT_EQ(*r, antes.ultimo_id + 1);
      EXPECT_EQ(l.ultimo_id, antes.ultimo_id + 1);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), caso.mensaje);
      EXPECT_EQ(l, antes);
    }
  }
}

TEST(AgregarCuenta, GuardaElNombreRecortadoAlFinal) {
  Libro l = libro_nuevo();
  // The leading space, the non-breaking space and the trailing newline are trimmed before storing.
  const Resultado<Id> banco = agregar_cuenta(l, " \u00A0Banco\n", TipoCuenta::Banco, Persona::Ella);
  // Yo may reuse Ella's name in another case. The clash then shows up as owner suffixes in the
  // display names.
  const Resultado<Id> otro = agregar_cuenta(l, "banco", TipoCuenta::Tarjeta, Persona::Yo);
  ASSERT_TRUE(banco);
  ASSERT_TRUE(otro);
  // Identifiers follow the order of addition, and both accounts are appended after the two cash
  // accounts.
  EXPECT_EQ(*banco, 3u);
  EXPECT_EQ(*otro, 4u);
  ASSERT_EQ(l.cuentas.size(), 4u);
  EXPECT_EQ(l.cuentas[2], (Cuenta{3, "Banco", TipoCuenta::Banco, Persona::Ella}));
  EXPECT_EQ(l.cuentas[3], (Cuenta{4, "banco", TipoCuenta::Tarjeta, Persona::Yo}));
  EXPECT_EQ(nombre_para_mostrar(l, 3), "Banco (Ella)");
  EXPECT_EQ(nombre_para_mostrar(l, 4), "banco (Yo)");
}

struct CasoCambiar {
  std::string que;
  Id cuenta;
  std::string nombre;
  TipoCuenta tipo;
  Persona dueno;
  std::string mensaje;
};

// A book where Ella has cash and a card with one charged purchase, and Yo has cash and a bank account.
struct LibroConTarjeta {
  // Default member initializers run in declaration order, so the book exists before visa, banco_yo
  // and compra use it. Reordering these fields would touch the book before it is built.
  Libro l = libro_nuevo();
  Id visa = con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
  Id banco_yo = con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Yo);
  // The pair's second member is a debt identifier, as the payment test below uses it. Only the
  // first is kept here.
  Id compra = con_compra_con_tarjeta(l, visa, 5000, "Visa").first;
};

TEST(CambiarCuenta, RechazosEnOrdenDePrioridad) {
  // Several cases also fail a later check, so each message shows which check comes first. The
  // order is existence, then blank name, then a clash with the new owner's names, then movements
  // blocking a move into or out of card, then the owner keeping a non-card account.
  const std::vector<CasoCambiar> casos = {
      {"cuenta borrada, antes que el nombre vacío", 99, "", TipoCuenta::Banco, Persona::Ella, "Esa cuenta ya no existe"},
      {"nombre vacío", ELLA_EFECTIVO, " ", TipoCuenta::Efectivo, Persona::Ella, "Ponele un nombre a la cuenta"},
      {"el nuevo dueño ya tiene ese nombre, antes que la última cuenta", ELLA_EFECTIVO, "Efectivo",
       TipoCuenta::Efectivo, Persona::Yo, "Yo ya tiene una cuenta que se llama «Efectivo»"},
      {"tarjeta con movimientos a banco", 3, "Visa", TipoCuenta::Banco, Persona::Ella,
       "Esa cuenta ya tiene movimientos: no puede pasar a ser tarjeta ni dejar de serlo"},
      {"única cuenta en efectivo a tarjeta", ELLA_EFECTIVO, "Efectivo", TipoCuenta::Tarjeta, Persona::Ella,
       "Ella tiene que quedarse con al menos una cuenta que no sea tarjeta"},
      {"única cuenta en efectivo a otro dueño", ELLA_EFECTIVO, "Caja", TipoCuenta::Efectivo, Persona::Yo,
       "Ella tiene que quedarse con al menos una cuenta que no sea tarjeta"},
  };
  for (const CasoCambiar& caso : casos) {
    SCOPED_TRACE(caso.que);
    LibroConTarjeta b;
    const Libro antes = b.l;
    // Resultado<Nada> carries no value on success, only an error text on failure.
    const Resultado<Nada> r = cambiar_cuenta(b.l, caso.cuenta, caso.nombre, caso.tipo, caso.dueno);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), caso.mensaje);
    EXPECT_EQ(b.l, antes);
  }
}

TEST(CambiarCuenta, LosMovimientosPesanMasQueLaUltimaCuentaSinTarjeta) {
  Libro l = libro_nuevo();
  con_ingreso(l, ELLA_EFECTIVO, 100);
  // Ella's cash has an income and is also her only non-card account, so both rules apply. The
  // movements message wins.
  EXPECT_EQ(cambiar_cuenta(l, ELLA_EFECTIVO, "Efectivo", TipoCuenta::Tarjeta, Persona::Ella).error(),
            "Esa cuenta ya tiene movimientos: no puede pasar a ser tarjeta ni dejar de serlo");
  // A change that keeps it a non-card account is allowed with movements.
  EXPECT_TRUE(cambiar_cuenta(l, ELLA_EFECTIVO, "Billetera", TipoCuenta::Billetera, Persona::Ella));
}

TEST(CambiarCuenta, CambiaEnSuLugarYElAcreedorDeLasDeudasDeLaTarjeta) {
  LibroConTarjeta b;
  // The first purchase charged to the card is paid in full from Ella's cash. The separate debt
  // ajena only names "Visa" as its creditor.
  const Id pagada = con_compra_con_tarjeta(b.l, b.visa, 1000, "Visa").second;
  con_pago(b.l, pagada, 1000, ELLA_EFECTIVO);
  const Id ajena = con_deuda(b.l, 700, "Visa");

  ASSERT_TRUE(cambiar_cuenta(b.l, b.visa, "  Visa Oro ", TipoCuenta::Tarjeta, Persona::Yo));
  // Changed in place: same index and identifier, name trimmed, owner now Yo.
  EXPECT_EQ(b.l.cuentas[2], (Cuenta{b.visa, "Visa Oro", TipoCuenta::Tarjeta, Persona::Yo}));
  // Every debt tied to the card, paid or not, takes the new trimmed name as creditor. A debt that
  // merely has the same creditor text keeps "Visa".
  for (const Deuda& d : b.l.deudas) EXPECT_EQ(d.acreedor, d.id == ajena ? "Visa" : "Visa Oro") << d.id;

  // Changing the case of its own name, and a kind or owner change that leaves a non-card account.
  EXPECT_TRUE(cambiar_cuenta(b.l, YO_EFECTIVO, "EFECTIVO", TipoCuenta::Efectivo, Persona::Yo));
  // Yo's bank has no movements and Yo keeps the cash account, so the bank may become a card and
  // back, and may change owner.
  EXPECT_TRUE(cambiar_cuenta(b.l, b.banco_yo, "Banco", TipoCuenta::Tarjeta, Persona::Yo));
  EXPECT_TRUE(cambiar_cuenta(b.l, b.banco_yo, "Banco", TipoCuenta::Banco, Persona::Ella));
  EXPECT_EQ(b.l.cuentas[3], (Cuenta{b.banco_yo, "Banco", TipoCuenta::Banco, Persona::Ella}));
}

TEST(BorrarCuenta, RechazosYBorradoQueConservaElOrden) {
  LibroConTarjeta b;
  Libro antes = b.l;
  EXPECT_EQ(borrar_cuenta(b.l, b.visa).error(), "«Visa» tiene movimientos anotados: no se puede borrar");
  // Ella's only other account is the card, so her cash counts as her last one.
  EXPECT_EQ(borrar_cuenta(b.l, ELLA_EFECTIVO).error(), "Ella tiene que quedarse con al menos una cuenta");
  // Deleting an unknown identifier succeeds and changes nothing.
  EXPECT_TRUE(borrar_cuenta(b.l, 99));
  EXPECT_EQ(b.l, antes);

  // Yo keeps the bank account, so the cash one can go; then the bank is the last one.
  b.l.nombre_yo = "Beto";
  // The message below names the owner with nombre_yo.
  ASSERT_TRUE(borrar_cuenta(b.l, YO_EFECTIVO));
  // The remaining accounts keep their relative order.
  ASSERT_EQ(b.l.cuentas.size(), 3u);
  EXPECT_EQ(b.l.cuentas[0].id, ELLA_EFECTIVO);
  EXPECT_EQ(b.l.cuentas[1].id, b.visa);
  EXPECT_EQ(b.l.cuentas[2].id, b.banco_yo);
  EXPECT_EQ(borrar_cuenta(b.l, b.banco_yo).error(), "Beto tiene que quedarse con al menos una cuenta");

  // A card is never its owner's last account.
  Libro l = libro_nuevo();
  const Id vacia = con_cuenta(l, "Master", TipoCuenta::Tarjeta, Persona::Yo);
  // The card has no movements and Yo still has cash, so it can be deleted.
  EXPECT_TRUE(borrar_cuenta(l, vacia));
  EXPECT_EQ(l.cuentas.size(), 2u);
}

// Each way a record can refer to an account, and whether it counts as money coming in.
struct CasoReferencia {
  std::string que;
  // A plain function pointer, which the captureless lambdas below convert to. cuenta is the
  // account under test, and otra is the other side of a transfer.
  void (*anotar)(Libro&, Id cuenta, Id otra);
  bool recibe;
};

TEST(TieneMovimientos, CadaReferenciaCuentaYSoloLasEntradasSonPlataRecibida) {
  // Each case starts from a fresh book with one unused bank account, so the single record it adds
  // is the only possible source of movements.
  const std::vector<CasoReferencia> casos = {
      {"parte de una compra", [](Libro& l, Id c, Id) { con_gasto(l, {Parte{c, 10}}); }, false},
      {"ingreso", [](Libro& l, Id c, Id) { con_ingreso(l, c, 10); }, true},
      {"ajuste negativo", [](Libro& l, Id c, Id) { con_ajuste(l, c, -10); }, true},
      {"pase que sale", [](Libro& l, Id c, Id o) { con_pase(l, c, o, 10); }, false},
      {"pase que entra", [](Libro& l, Id c, Id o) { con_pase(l, o, c, 10); }, true},
      {"plata prestada que entró", [](Libro& l, Id c, Id) { con_prestamo(l, c, 10); }, true},
      {"deuda de la tarjeta", [](Libro& l, Id c, Id) { con_deuda(l, 10); l.deudas.back().tarjeta = c; }, false},
      {"pago de una deuda",
       [](Libro& l, Id c, Id) { con_pago(l, con_deuda(l, 10), 5, c); }, false},
  };
  for (const CasoReferencia& caso : casos) {
    SCOPED_TRACE(caso.que);
    Libro l = libro_nuevo();
    const Id cuenta = con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Ella);
    EXPECT_FALSE(tiene_movimientos(l, cuenta));
    EXPECT_FALSE(recibio_plata(l, cuenta));
    caso.anotar(l, cuenta, YO_EFECTIVO);
    EXPECT_TRUE(tiene_movimientos(l, cuenta));
    // Even a negative adjustment counts as money received. A purchase part, an outgoing transfer,
    // a card debt and a debt payment do not.
    EXPECT_EQ(recibio_plata(l, cuenta), caso.recibe);
    EXPECT_EQ(borrar_cuenta(l, cuenta).error(), "«Banco» tiene movimientos anotados: no se puede borrar");
    // The transfer's other side is Yo's cash, so Ella's cash never gains movements.
    EXPECT_FALSE(tiene_movimientos(l, ELLA_EFECTIVO));
  }
}

TEST(SaldoCuenta, SumaCadaMovimientoConSuSigno) {
  Libro l = libro_nuevo();
  const Id banco = con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Ella);
  con_ingreso(l, banco, 1000);
  con_gasto(l, {Parte{ELLA_EFECTIVO, 7}, Parte{banco, 300}});
  con_pago(l, con_deuda(l, 900), 200, banco);
  con_pase(l, YO_EFECTIVO, banco, 50);
  con_pase(l, banco, YO_EFECTIVO, 100);
  con_ajuste(l, banco, -10);
  con_prestamo(l, banco, 500);
  // 1000 − 300 − 200 + 50 − 100 − 10 + 500 = 940, from income, purchase share, debt payment,
  // transfer in, transfer out, adjustment and loan.
  EXPECT_EQ(saldo_cuenta(l, banco), 940);
  // Ella's cash only paid its share of 7.
  EXPECT_EQ(saldo_cuenta(l, ELLA_EFECTIVO), -7);
  // Yo's cash sent 50 and received 100.
  EXPECT_EQ(saldo_cuenta(l, YO_EFECTIVO), 50);

  // A card is minus what was charged to it; an unknown identifier sums the records that name it.
  const Id visa = con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
  con_compra_con_tarjeta(l, visa, 2500, "Visa");
  EXPECT_EQ(saldo_cuenta(l, visa), -2500);
  con_ingreso(l, 99, 40);
  con_gasto(l, {Parte{99, 15}});
  // 40 in minus 15 out, although no account has identifier 99.
  EXPECT_EQ(saldo_cuenta(l, 99), 25);
}

TEST(SaldoCuenta, LasSumasDanLaVueltaComoEnterosDe64Bits) {
  constexpr Monto maximo = std::numeric_limits<Monto>::max();
  Libro l = libro_nuevo();
  con_ingreso(l, ELLA_EFECTIVO, maximo);
  con_ingreso(l, ELLA_EFECTIVO, maximo);
  // max + max = 2^64 − 2, which wraps to −2. plata_anotada wraps the same way.
  EXPECT_EQ(saldo_cuenta(l, ELLA_EFECTIVO), -2);
  EXPECT_EQ(plata_anotada(l, Persona::Ella), std::optional<Monto>(-2));

  con_gasto(l, {Parte{YO_EFECTIVO, std::numeric_limits<Monto>::min()}});
  con_ingreso(l, YO_EFECTIVO, 1);
  // Subtracting the minimum wraps back to the minimum, and the income of 1 then gives min + 1.
  EXPECT_EQ(saldo_cuenta(l, YO_EFECTIVO), std::numeric_limits<Monto>::min() + 1);
}

TEST(PlataDePersona, SoloCuentanLasCuentasSinTarjetaQueRecibieronPlata) {
  Libro l = libro_nuevo();
  con_gasto(l, {Parte{ELLA_EFECTIVO, 300}});
  EXPECT_EQ(saldo_cuenta(l, ELLA_EFECTIVO), -300);
  // Ella's cash only spent money, so its −300 is left out and nothing is recorded for her
  // (nullopt, not 0).
  EXPECT_FALSE(tiene_plata_anotada(l, Persona::Ella));
  EXPECT_EQ(plata_anotada(l, Persona::Ella), std::nullopt);

  // Money that came in only by a transfer counts; so does Yo's source account, now below zero.
  const Id billetera = con_cuenta(l, "Billetera", TipoCuenta::Billetera, Persona::Ella);
  con_ingreso(l, YO_EFECTIVO, 1000);
  con_pase(l, YO_EFECTIVO, billetera, 400);
  EXPECT_TRUE(tiene_plata_anotada(l, Persona::Ella));
  EXPECT_EQ(plata_anotada(l, Persona::Ella), std::optional<Monto>(400));
  // Yo's cash took in 1000 and sent out 400.
  EXPECT_EQ(plata_anotada(l, Persona::Yo), std::optional<Monto>(600));

  // A card is never counted, even when a stored book has money going into it.
  const Id visa = con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
  con_ingreso(l, visa, 5000);
  EXPECT_EQ(plata_anotada(l, Persona::Yo), std::optional<Monto>(600));
  Libro sin_plata = libro_nuevo();
  const Id otra_visa = con_cuenta(sin_plata, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
  con_ingreso(sin_plata, otra_visa, 5000);
  // When a person's only incoming money went to a card, nothing is recorded for them.
  EXPECT_FALSE(tiene_plata_anotada(sin_plata, Persona::Yo));
}

// The one-pass figures of every account against the questions asked one account at a time.
void esperar_saldos_de_a_una_cuenta(const Libro& l) {
  // Compares saldos_de_cuentas, entry by entry, with saldo_cuenta and recibio_plata for the same
  // identifier. It then rebuilds each person's plata_anotada by adding, with sumar, the non-card
  // entries that received money, so entries sharing an identifier each add their balance.
  // value_or(0) lets an empty result match an empty sum.
  const std::vector<SaldoDeCuenta> saldos = saldos_de_cuentas(l);
  ASSERT_EQ(saldos.size(), l.cuentas.size());
  for (std::size_t i = 0; i < saldos.size(); ++i) {
    const Id id = l.cuentas[i].id;
    EXPECT_EQ(saldos[i], (SaldoDeCuenta{saldo_cuenta(l, id), recibio_plata(l, id)})) << "cuenta " << id;
  }
  for (const Persona p : {Persona::Ella, Persona::Yo}) {
    Monto suma = 0;
    for (const Cuenta& c : l.cuentas) {
      if (c.dueno == p && c.tipo != TipoCuenta::Tarjeta && recibio_plata(l, c.id)) suma = sumar(suma, saldo_cuenta(l, c.id));
    }
    const std::optional<Monto> anotada = plata_anotada(l, p);
    EXPECT_EQ(anotada.has_value(), tiene_plata_anotada(l, p));
    EXPECT_EQ(anotada.value_or(0), suma);
  }
}

// Forty accounts (cards among them, some sharing an identifier) and records that name them,
// identifiers no account has, and amounts at the ends of the range, so the sums wrap.
Libro libro_al_azar(std::uint64_t semilla) {
  // A fixed seed gives the same sequence, so each seed always builds the same book.
  std::mt19937_64 azar(semilla);
  // Returns a value in [0, n) by remainder; n must not be zero.
  auto menor_que = [&](std::uint64_t n) { return azar() % n; };
  Libro l = libro_nuevo();
  // Identifiers at the edges of the range: zero, the maximum and 2^32.
  std::vector<Id> ids = {0, std::numeric_limits<Id>::max(), Id{1} << 32};
  // One draw in four repeats an identifier already listed, otherwise it picks from 100 to 1099,
  // for 40 accounts in all.
  for (int i = 0; i < 37; ++i) ids.push_back(menor_que(4) == 0 ? ids[menor_que(ids.size())] : 100 + menor_que(1000));
  for (const Id id : ids) {
    l.cuentas.push_back(Cuenta{id, "Cuenta", static_cast<TipoCuenta>(menor_que(4)), static_cast<Persona>(menor_que(2))});
  }
  // One draw in five goes to 5000–5009, which no account has.
  auto cuenta = [&]() -> Id { return menor_que(5) == 0 ? 5000 + menor_que(10) : ids[menor_que(ids.size())]; };
  auto monto = [&]() -> Monto {
    static constexpr std::array<Monto, 5> bordes = {0, 1, -1, std::numeric_limits<Monto>::max(),
                                                    std::numeric_limits<Monto>::min()};
    // One amount in three is 0, ±1 or an end of the range, so sums wrap.
    return menor_que(3) == 0 ? bordes[menor_que(bordes.size())] : static_cast<Monto>(menor_que(1'000'000));
  };
  for (int i = 0; i < 300; ++i) {
    switch (menor_que(5)) {
      case 0: con_ingreso(l, cuenta(), monto()); break;
      case 1: {
        std::vector<Parte> salio;
        for (std::uint64_t k = menor_que(4); k > 0; --k) salio.push_back(Parte{cuenta(), monto()});
        con_gasto(l, std::move(salio));
        break;
      }
      case 2: {
        const Id deuda = con_deuda(l, monto());
        // Half of the debts also record the account the money went into.
        if (menor_que(2) == 0) l.deudas.back().entro_a = cuenta();
        // Up to three payments, with no check against the debt's amount.
        for (std::uint64_t k = menor_que(4); k > 0; --k) con_pago(l, deuda, monto(), cuenta());
        break;
      }
      case 3: con_ajuste(l, cuenta(), monto()); break;
      default: con_pase(l, cuenta(), cuenta(), monto());
    }
  }
  return l;
}

TEST(SaldosDeCuentas, UnaPasadaDaLoMismoQueCadaCuentaPorSeparado) {
  // Libro{} has no accounts at all, while libro_nuevo has the two cash accounts and no records.
  esperar_saldos_de_a_una_cuenta(Libro{});
  esperar_saldos_de_a_una_cuenta(libro_nuevo());
  for (const std::uint64_t semilla : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(semilla);
    esperar_saldos_de_a_una_cuenta(libro_al_azar(semilla));
  }
  esperar_saldos_de_a_una_cuenta(generar_libro(1));
}

TEST(SaldosDeCuentas, DosCuentasConElMismoIdentificadorTienenLasMismasCifras) {
  Libro l = libro_nuevo();
  // A second entry with identifier 1: a card owned by Yo.
  l.cuentas.push_back(Cuenta{ELLA_EFECTIVO, "Visa", TipoCuenta::Tarjeta, Persona::Yo});
  con_ingreso(l, ELLA_EFECTIVO, std::numeric_limits<Monto>::max());
  // A purchase part of −2 adds 2, so max + 2 wraps to min + 1.
  con_gasto(l, {Parte{ELLA_EFECTIVO, -2}});
  const std::vector<SaldoDeCuenta> saldos = saldos_de_cuentas(l);
  ASSERT_EQ(saldos.size(), 3u);
  EXPECT_EQ(saldos[0], (SaldoDeCuenta{std::numeric_limits<Monto>::min() + 1, true}));
  // Figures follow the identifier, not the entry, so the card entry shares them, received flag
  // included.
  EXPECT_EQ(saldos[2], saldos[0]);
  // Yo's cash has no records, so it gets the default figures.
  EXPECT_EQ(saldos[1], SaldoDeCuenta{});
  EXPECT_EQ(plata_anotada(l, Persona::Ella), std::numeric_limits<Monto>::min() + 1);
  // Yo's only entry with money is a card, so nothing is recorded for Yo.
  EXPECT_EQ(plata_anotada(l, Persona::Yo), std::nullopt);
}

TEST(ValidarCuentaConPlata, RechazaCuentasQueNoEstanYTarjetas) {
  LibroConTarjeta b;
  EXPECT_TRUE(validar_cuenta_con_plata(b.l, b.banco_yo));
  EXPECT_EQ(validar_cuenta_con_plata(b.l, 99).error(), mensaje_cuenta_no_existe);
  EXPECT_EQ(validar_cuenta_con_plata(b.l, b.visa).error(), mensaje_tarjeta);
  // The same text appears literally in the debt tests' expected rejections.
  EXPECT_EQ(std::string(mensaje_tarjeta), "Con una tarjeta de crédito no se puede hacer eso: elegí otra cuenta");
}

}  // namespace
}  // namespace tarvelo
