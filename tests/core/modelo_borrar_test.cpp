/*
 * Tests borrar_del_libro, which removes the record named by a Registro (a kind plus an id),
 * together with the quitar_ helpers. Each case builds a fresh LibroCompleto, so no case sees
 * another's deletions, and compares whole books. A deletion must remove exactly its record, an
 * unknown id must change nothing, and a refusal must leave the book as it was and give a message.
 * Refusals shown: a card purchase whose debt has payments, a debt that comes from a purchase, a
 * debt with payments, an account with movements, and Ella's cash account.
 */
#include "modelo/borrar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/libro_de_prueba.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "modelo/movimientos.hpp"

namespace tarvelo {
namespace {

// The tests use these as account ids without ever creating them, so every libro_nuevo book must
// already hold accounts 1 and 2.
constexpr Id ELLA_EFECTIVO = 1;
constexpr Id YO_EFECTIVO = 2;

using Tipo = Registro::Tipo;

// A book with one record of every kind, and a card purchase whose debt has a payment.
struct LibroCompleto {
  // Members are initialized in declaration order, so each builder takes the next id after the one
  // above it, and l must come first.
  Libro l = libro_nuevo();
  Id ella_efectivo = ELLA_EFECTIVO;
  Id visa = con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
  Id banco = con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Yo);
  Id sin_uso = con_cuenta(l, "Ahorro", TipoCuenta::Banco, Persona::Yo);
  Id ingreso = con_ingreso(l, YO_EFECTIVO, 100000, TipoIngreso::SaldoInicial);
  Id gasto = con_gasto(l, {Parte{YO_EFECTIVO, 3000}});
  Id compra_con_tarjeta = con_compra_con_tarjeta(l, visa, 12000, "Visa").first;
  // The card debt is the last debt pushed by con_compra_con_tarjeta, so back() names it.
  Id deuda_de_tarjeta = l.deudas.back().id;
  Id pago = con_pago(l, deuda_de_tarjeta, 1000, YO_EFECTIVO);
  Id prestamo = con_prestamo(l, banco, 5000);
  Id deuda_suelta = con_deuda(l, 800);
  Id ajuste = con_ajuste(l, YO_EFECTIVO, -200);
  Id pase = con_pase(l, YO_EFECTIVO, banco, 700);
};

TEST(BorrarDelLibro, CadaTipoQuitaSoloSuRegistro) {
  struct Caso {
    Tipo tipo;
    // A pointer to member picks which id of the freshly built book to delete, since ids exist only
    // once the book is built.
    Id LibroCompleto::*id;
    void (*quitar)(Libro&);  // what the expected book loses
  };
  // The card debt is deudas[0], so its payment lives there. The plain purchase is the first gasto,
  // and deuda_suelta and sin_uso are the last debt and the last account.
  const std::vector<Caso> casos = {
      {Tipo::Gasto, &LibroCompleto::gasto, [](Libro& l) { l.gastos.erase(l.gastos.begin()); }},
      {Tipo::Ingreso, &LibroCompleto::ingreso, [](Libro& l) { l.ingresos.clear(); }},
      {Tipo::Ajuste, &LibroCompleto::ajuste, [](Libro& l) { l.ajustes.clear(); }},
      {Tipo::Pago, &LibroCompleto::pago, [](Libro& l) { l.deudas[0].pagos.clear(); }},
      {Tipo::Deuda, &LibroCompleto::deuda_suelta, [](Libro& l) { l.deudas.pop_back(); }},
      {Tipo::Pase, &LibroCompleto::pase, [](Libro& l) { l.pases.clear(); }},
      {Tipo::Cuenta, &LibroCompleto::sin_uso, [](Libro& l) { l.cuentas.pop_back(); }},
  };
  for (const Caso& caso : casos) {
    LibroCompleto b;
    const Registro r{caso.tipo, b.*caso.id};
    SCOPED_TRACE(fmt_registro(r));
    Libro esperado = b.l;
    caso.quitar(esperado);
    // The expected edit must change the book, or the equality check below would pass even if
    // nothing had been deleted.
    ASSERT_NE(esperado, b.l);
    const Resultado<Nada> hecho = borrar_del_libro(b.l, r);
    ASSERT_TRUE(hecho) << hecho.error();
    EXPECT_EQ(b.l, esperado);
  }
}

TEST(BorrarDelLibro, UnRegistroQueYaNoEstaNoCambiaNada) {
  for (Tipo tipo : {Tipo::Gasto, Tipo::Ingreso, Tipo::Ajuste, Tipo::Pago, Tipo::Deuda, Tipo::Pase, Tipo::Cuenta}) {
    LibroCompleto b;
    // No record has been given ultimo_id + 1 yet, so no kind can match it, and the deletion still
    // reports success.
    const Registro r{tipo, b.l.ultimo_id + 1};
    SCOPED_TRACE(fmt_registro(r));
    const Libro antes = b.l;
    EXPECT_TRUE(borrar_del_libro(b.l, r));
    EXPECT_EQ(b.l, antes);
  }
}

TEST(BorrarDelLibro, RechazosQueDejanElLibroComoEstaba) {
  struct Caso {
    Tipo tipo;
    Id LibroCompleto::*id;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {Tipo::Gasto, &LibroCompleto::compra_con_tarjeta,
       "Esa compra tiene pagos de deuda. Borrá primero los pagos en Deudas"},
      {Tipo::Deuda, &LibroCompleto::deuda_de_tarjeta, "Esta deuda viene de una compra: corregí o borrá la compra"},
      {Tipo::Cuenta, &LibroCompleto::visa, "«Visa» tiene movimientos anotados: no se puede borrar"},
      {Tipo::Cuenta, &LibroCompleto::banco, "«Banco» tiene movimientos anotados: no se puede borrar"},
      {Tipo::Cuenta, &LibroCompleto::ella_efectivo, "Ella tiene que quedarse con al menos una cuenta"},
  };
  for (const Caso& caso : casos) {
    LibroCompleto b;
    const Registro r{caso.tipo, b.*caso.id};
    SCOPED_TRACE(fmt_registro(r));
    const Libro antes = b.l;
    const Resultado<Nada> hecho = borrar_del_libro(b.l, r);
    ASSERT_FALSE(hecho);
    EXPECT_EQ(hecho.error(), caso.mensaje);
    EXPECT_EQ(b.l, antes);
  }
}

TEST(BorrarDelLibro, UnaCompraConPagosSeBorraDespuesDeBorrarSusPagos) {
  LibroCompleto b;
  // Deleting the payment first is what lets the purchase go.
  ASSERT_FALSE(borrar_del_libro(b.l, {Tipo::Gasto, b.compra_con_tarjeta}));
  ASSERT_TRUE(borrar_del_libro(b.l, {Tipo::Pago, b.pago}));
  ASSERT_TRUE(borrar_del_libro(b.l, {Tipo::Gasto, b.compra_con_tarjeta}));

  // The purchase goes with its debt; every other record stays, in order.
  std::vector<Id> gastos, deudas;
  for (const Gasto& g : b.l.gastos) gastos.push_back(g.id);
  for (const Deuda& d : b.l.deudas) deudas.push_back(d.id);
  EXPECT_EQ(gastos, std::vector<Id>{b.gasto});
  EXPECT_EQ(deudas, (std::vector<Id>{b.prestamo, b.deuda_suelta}));
  // The purchase takes its debt with it, and nothing is left charged to the card.
  EXPECT_EQ(saldo_cuenta(b.l, b.visa), 0);
}

TEST(BorrarDelLibro, UnaDeudaConPagosNoSeBorraHastaBorrarLosPagos) {
  LibroCompleto b;
  // Paying the loan's full 5000 settles it. deudas[1] is the loan, coming after the card debt.
  const Id pago = con_pago(b.l, b.prestamo, 5000, b.banco);
  ASSERT_TRUE(esta_saldada(b.l.deudas[1]));
  EXPECT_EQ(borrar_del_libro(b.l, {Tipo::Deuda, b.prestamo}).error(), "Borrá primero los pagos de esta deuda");

  // Deleting the only payment makes the debt pending again, owing all of it.
  ASSERT_TRUE(borrar_del_libro(b.l, {Tipo::Pago, pago}));
  EXPECT_FALSE(esta_saldada(b.l.deudas[1]));
  EXPECT_EQ(pendiente(b.l.deudas[1]), 5000);
  EXPECT_TRUE(borrar_del_libro(b.l, {Tipo::Deuda, b.prestamo}));
  EXPECT_EQ(b.l.deudas.size(), 2u);
}

TEST(BorrarDelLibro, BorrarEntradasPuedeDejarUnSaldoEnRojo) {
  LibroCompleto b;
  // Yo's cash holds 100000 in, then 3000, 1000, 200 and 700 out. Without the income it sits at
  // -4900, and the deletion is still allowed.
  ASSERT_TRUE(borrar_del_libro(b.l, {Tipo::Ingreso, b.ingreso}));
  EXPECT_LT(saldo_cuenta(b.l, YO_EFECTIVO), 0);
  ASSERT_TRUE(borrar_del_libro(b.l, {Tipo::Deuda, b.prestamo}));
  // The bank received the 5000 loan and the 700 transfer. Once the loan is deleted, only the 700
  // remains.
  EXPECT_EQ(saldo_cuenta(b.l, b.banco), 700);
  ASSERT_TRUE(borrar_del_libro(b.l, {Tipo::Pase, b.pase}));
  EXPECT_EQ(saldo_cuenta(b.l, b.banco), 0);
  // With no movement left, the bank account can go: Yo keeps cash.
  EXPECT_TRUE(borrar_del_libro(b.l, {Tipo::Cuenta, b.banco}));
}

// ultimo_id still counts the deleted id, so the next record gets borrado + 1 and the deleted id is
// never handed out again.
TEST(BorrarDelLibro, ElIdDelUltimoBorradoNoSeVuelveADar) {
  Libro l = libro_nuevo();
  ASSERT_TRUE(registrar_ingreso(l, FECHA_PRUEBA, YO_EFECTIVO, TipoIngreso::Sueldo, 500, ""));
  const Id borrado = l.ingresos.back().id;
  ASSERT_TRUE(borrar_del_libro(l, {Tipo::Ingreso, borrado}));
  ASSERT_TRUE(registrar_pase(l, FECHA_PRUEBA, YO_EFECTIVO, ELLA_EFECTIVO, 100));
  EXPECT_EQ(l.pases.back().id, borrado + 1);
  EXPECT_EQ(l.ultimo_id, borrado + 1);
}

TEST(Quitar, QuitaCadaRegistroConEseIdYConservaElOrden) {
  Libro l = libro_nuevo();
  const Id a = con_gasto(l, {Parte{ELLA_EFECTIVO, 1}});
  const Id b = con_gasto(l, {Parte{ELLA_EFECTIVO, 2}});
  const Id c = con_gasto(l, {Parte{ELLA_EFECTIVO, 3}});
  l.gastos.push_back(l.gastos[1]);  // a stored book may repeat an identifier
  // Both copies of b go, and a and c keep their order.
  quitar_gasto(l.gastos, b);
  ASSERT_EQ(l.gastos.size(), 2u);
  EXPECT_EQ(l.gastos[0].id, a);
  EXPECT_EQ(l.gastos[1].id, c);

  const Id primera = con_deuda(l, 10);
  con_deuda(l, 20);
  l.deudas.back().gasto_id = a;
  con_deuda(l, 30);
  l.deudas.back().gasto_id = a;
  const Id de_c = con_deuda(l, 40);
  l.deudas.back().gasto_id = c;
  const Id ultima = con_deuda(l, 50);

  // Both debts tied to purchase a go at once, and the other debts keep their order.
  quitar_deudas_de_gasto(l.deudas, a);
  std::vector<Id> quedan;
  for (const Deuda& d : l.deudas) quedan.push_back(d.id);
  EXPECT_EQ(quedan, (std::vector<Id>{primera, de_c, ultima}));

  quitar_deuda(l.deudas, de_c);
  quedan.clear();
  for (const Deuda& d : l.deudas) quedan.push_back(d.id);
  EXPECT_EQ(quedan, (std::vector<Id>{primera, ultima}));
}

}  // namespace
}  // namespace tarvelo
