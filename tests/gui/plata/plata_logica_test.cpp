// The figures and texts of "Plata" that need no window.
#include <algorithm>

#include <QtTest>

#include "comun/libro_de_prueba.hpp"
#include "modelo/cuentas.hpp"
#include "ui/plata/plata_logica.hpp"

using namespace tarvelo;

namespace {

// A QTest data row needs a value of the exact column type, and a bare `std::nullopt` would be a
// `nullopt_t`.
std::optional<Id> ninguna() { return std::nullopt; }

// Ella's cash (1), Yo's cash (2), Ella's card (3), Yo's bank (4).
Libro cuatro_cuentas() {
  // The new book already holds both people's cash accounts, 1 and 2, so these two calls add ids 3
  // and 4.
  Libro l = libro_nuevo();
  con_cuenta(l, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
  con_cuenta(l, "Banco", TipoCuenta::Banco, Persona::Yo);
  return l;
}

// The book is left with a single card, id 5, so there is no account that can hold money.
Libro solo_tarjetas() {
  Libro l = libro_nuevo();
  l.cuentas = {{5, "Visa", TipoCuenta::Tarjeta, Persona::Ella}};
  return l;
}

// Only the concepts are kept, in row order, so one comparison checks the ordering.
std::vector<std::string> conceptos(const std::vector<FilaMovimiento>& filas) {
  std::vector<std::string> v;
  for (const FilaMovimiento& f : filas) v.push_back(f.concepto);
  return v;
}

}  // namespace

// Both types are used as QTest columns, which requires them to be declared as metatypes.
Q_DECLARE_METATYPE(std::optional<tarvelo::Id>)
Q_DECLARE_METATYPE(tarvelo::Libro)

class PlataLogica : public QObject {
  Q_OBJECT

 private slots:
  // `cuenta_elegida` keeps a choice only if it names an account in the book that is not a card;
  // otherwise it falls back to the first non-card account, and 0 means there is none.
  void cuenta_elegida_data() {
    QTest::addColumn<Libro>("libro");
    QTest::addColumn<std::optional<Id>>("elegida");
    QTest::addColumn<quint64>("esperada");
    QTest::newRow("nada elegido: la primera sin tarjeta") << cuatro_cuentas() << ninguna() << quint64(1);
    QTest::newRow("una elegida que vale") << cuatro_cuentas() << std::optional<Id>(4) << quint64(4);
    // Account 3 is Ella's card, so the choice falls back to account 1.
    QTest::newRow("una tarjeta no vale") << cuatro_cuentas() << std::optional<Id>(3) << quint64(1);
    // Id 9 is in no account, so it is treated as no choice.
    QTest::newRow("una borrada no vale") << cuatro_cuentas() << std::optional<Id>(9) << quint64(1);
    // With only a card in the book there is nothing to fall back to, and the result is 0.
    QTest::newRow("solo tarjetas: ninguna") << solo_tarjetas() << ninguna() << quint64(0);
  }
  void cuenta_elegida() {
    QFETCH(Libro, libro);
    QFETCH(std::optional<Id>, elegida);
    QFETCH(quint64, esperada);
    QCOMPARE(tarvelo::cuenta_elegida(libro, elegida), esperada);
  }

  // `cuenta_elegida_distinta` looks for an account other than `otra`, for the destination of a
  // transfer.
  void cuenta_elegida_distinta_data() {
    QTest::addColumn<Libro>("libro");
    QTest::addColumn<std::optional<Id>>("elegida");
    QTest::addColumn<quint64>("otra");
    QTest::addColumn<quint64>("esperada");
    // Nothing is chosen and the source is 1, so the first non-card account that is not 1 is
    // picked, which is 2.
    QTest::newRow("nada elegido: de la primera a la segunda") << cuatro_cuentas() << ninguna() << quint64(1) << quint64(2);
    QTest::newRow("el origen es la segunda: la primera") << cuatro_cuentas() << ninguna() << quint64(2) << quint64(1);
    // A valid choice is kept even when it equals the source; it is the transfer action that
    // refuses it.
    QTest::newRow("elegida igual al origen se respeta") << cuatro_cuentas() << std::optional<Id>(1) << quint64(1)
                                                         << quint64(1);
    // Card 3 is not valid and is skipped, leaving the first non-card account other than 1, which
    // is 2.
    QTest::newRow("una tarjeta cae a otra") << cuatro_cuentas() << std::optional<Id>(3) << quint64(1) << quint64(2);
    // With no non-card account, the result is 0, the same as `otra`.
    QTest::newRow("una sola cuenta: el origen") << solo_tarjetas() << ninguna() << quint64(0) << quint64(0);
  }
  void cuenta_elegida_distinta() {
    QFETCH(Libro, libro);
    QFETCH(std::optional<Id>, elegida);
    QFETCH(quint64, otra);
    QFETCH(quint64, esperada);
    QCOMPARE(tarvelo::cuenta_elegida_distinta(libro, elegida, otra), esperada);
  }

  // Balances are in hundredths and are printed with a dot for thousands and a comma for decimals:
  // 123456 becomes "$1.234,56".
  void linea_de_conteo_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<qint64>("saldo");
    QTest::addColumn<bool>("recibio");
    QTest::addColumn<QString>("linea");
    const QString primera = "La primera vez, lo que escribas queda como saldo inicial.";
    // While the account has never received money, the same first-time line is shown, whatever is
    // typed and whatever the balance.
    QTest::newRow("nunca recibió, vacío") << "" << qint64(0) << false << primera;
    QTest::newRow("nunca recibió, algo escrito") << "500" << qint64(-20000) << false << primera;
    QTest::newRow("nunca recibió, no es un número") << "hola" << qint64(0) << false << primera;
    QTest::newRow("vacío") << "" << qint64(123456) << true << "Según la app tiene que haber $1.234,56";
    QTest::newRow("no es un número") << "hola" << qint64(100) << true << "No entiendo el monto «hola»";
    QTest::newRow("igual") << "1.234,56" << qint64(123456) << true << "Cuadra justo: $1.234,56";
    // 1.234,56 − 1.000 = 234,56, reported as missing.
    QTest::newRow("menos") << "1000" << qint64(123456) << true << "La app dice $1.234,56. Faltan $234,56";
    // 2.000 − 1.234,56 = 765,44, reported as extra.
    QTest::newRow("más") << "2000" << qint64(123456) << true << "La app dice $1.234,56. Sobran $765,44";
    // The balance is -500 and 0 is counted: 0 − (−500) = 500 extra.
    QTest::newRow("saldo negativo") << "0" << qint64(-50000) << true << "La app dice -$500. Sobran $500";
  }
  void linea_de_conteo() {
    QFETCH(QString, escrito);
    QFETCH(qint64, saldo);
    QFETCH(bool, recibio);
    QFETCH(QString, linea);
    // `toStdString` gives UTF-8, which keeps the « » quotes intact when the result is converted
    // back for the comparison.
    QCOMPARE(QString::fromStdString(tarvelo::linea_de_conteo(escrito.toStdString(), saldo, recibio)), linea);
  }

  // Nothing recorded: "—", "sin cargar" on every account that holds money, the card by its debt.
  void persona_sin_plata_anotada() {
    Libro l = cuatro_cuentas();
    con_gasto(l, {{1, 5000}});  // spent, but never received: still not loaded
    // Ella owns accounts 1 and 3, so her view has two entries: the cash first, then the card.
    const VistaDePersona v = vista_de_persona(l, Persona::Ella, cifras_de_cuentas(l));
    QCOMPARE(v.nombre, std::string("Ella"));
    QCOMPARE(v.total, std::string("—"));
    QVERIFY(!v.total_en_rojo);
    QCOMPARE(v.cuentas.size(), 2u);
    // An account that never received money shows "sin cargar" in the legend grey, not a $0
    // balance.
    QCOMPARE(v.cuentas[0].figura, std::string("sin cargar"));
    QCOMPARE(v.cuentas[0].color, estilo::gris_leyenda);
    QCOMPARE(v.cuentas[1].figura, std::string("Sin deuda"));
    QVERIFY(v.cuentas[1].tarjeta);
  }

  void totales_negativo_y_cero() {
    Libro l = cuatro_cuentas();
    con_ingreso(l, 1, 1000);
    // Account 1 has 1000 − 3000 = −2000 hundredths, so it shows "-$20" and both the account and
    // Ella's total turn red.
    con_gasto(l, {{1, 3000}});
    con_ingreso(l, 2, 500);
    // Account 2 has 500 − 500 = 0, which shows as "$0" in the normal text colour, not red.
    con_gasto(l, {{2, 500}});
    const CifrasDeCuentas cifras = cifras_de_cuentas(l);
    const VistaDePersona ella = vista_de_persona(l, Persona::Ella, cifras);
    QCOMPARE(ella.total, std::string("-$20"));
    QVERIFY(ella.total_en_rojo);
    QCOMPARE(ella.cuentas[0].color, estilo::rojo);
    const VistaDePersona yo = vista_de_persona(l, Persona::Yo, cifras);
    QCOMPARE(yo.total, std::string("$0"));
    QVERIFY(!yo.total_en_rojo);
    QCOMPARE(yo.cuentas[0].figura, std::string("$0"));
    QCOMPARE(yo.cuentas[0].color, estilo::texto);
    QCOMPARE(yo.cuentas[1].figura, std::string("sin cargar"));  // the bank never received money
  }

  // Only what is still owed: payments and installments paid before recording are left out;
  // a debt of another card or all paid off counts nothing.
  void tarjeta_muestra_lo_que_se_debe() {
    Libro l = cuatro_cuentas();
    // Each installment is 120000 / 12 = 10000. Two were paid before recording and one payment of
    // 10000 came after, leaving 120000 − 20000 − 10000 = 90000, shown as "Deben $900" in amber.
    con_deuda(l, 120000, "Visa");
    l.deudas.back().tarjeta = 3;
    l.deudas.back().cuotas = 12;
    l.deudas.back().cuotas_previas = 2;
    l.deudas.back().pagos = {Pago{20, FECHA_PRUEBA, 10000, 1}};
    // This second debt is paid in full by its one payment, so it adds nothing to what is owed.
    con_deuda(l, 5000, "Visa");
    l.deudas.back().tarjeta = 3;
    l.deudas.back().pagos = {Pago{21, FECHA_PRUEBA, 5000, 1}};
    VistaDePersona v = vista_de_persona(l, Persona::Ella, cifras_de_cuentas(l));
    QCOMPARE(v.cuentas[1].figura, std::string("Deben $900"));
    QCOMPARE(v.cuentas[1].color, estilo::ambar);
    // With that payment at 100000, the first debt drops to 120000 − 20000 − 100000 = 0, so the
    // card shows "Sin deuda" in grey.
    l.deudas[0].pagos[0].monto = 100000;
    v = vista_de_persona(l, Persona::Ella, cifras_de_cuentas(l));
    QCOMPARE(v.cuentas[1].figura, std::string("Sin deuda"));
    QCOMPARE(v.cuentas[1].color, estilo::gris_leyenda);
  }

  // Cards go last, each group in book order, also for an account added after a card.
  void cuentas_sin_tarjeta_primero() {
    Libro l = cuatro_cuentas();
    // Mastercard gets id 5 and Caja gets id 6, so the cash account Caja sits after a card in the
    // book.
    con_cuenta(l, "Mastercard", TipoCuenta::Tarjeta, Persona::Ella);
    con_cuenta(l, "Caja", TipoCuenta::Efectivo, Persona::Ella);
    const VistaDePersona v = vista_de_persona(l, Persona::Ella, cifras_de_cuentas(l));
    std::vector<std::string> nombres;
    for (const VistaDeCuenta& c : v.cuentas) nombres.push_back(c.nombre);
    QCOMPARE(nombres, (std::vector<std::string>{"Efectivo", "Caja", "Visa", "Mastercard"}));
    // `cuentas_de_persona` keeps plain book order, with Visa second, while the view moves cards to
    // the end.
    QCOMPARE(cuentas_de_persona(l.cuentas, Persona::Ella).size(), 4u);
    QCOMPARE(cuentas_de_persona(l.cuentas, Persona::Ella)[1]->nombre, std::string("Visa"));
  }

  // Money that only came by transfers is money recorded.
  void cuenta_que_solo_recibio_pases() {
    Libro l = cuatro_cuentas();
    // Pesos 300 go from account 1 to account 4; the transfer alone counts as receiving, so account
    // 4 gets a balance of 30000.
    l.pases.push_back(Pase{nuevo_id(l), FECHA_PRUEBA, 1, 4, 30000});
    const CifrasDeCuentas cifras = cifras_de_cuentas(l);
    QVERIFY(cifras.de(4) != nullptr);
    QVERIFY(cifras.de(4)->recibio);
    QCOMPARE(cifras.de(4)->saldo, Monto{30000});
    const VistaDePersona yo = vista_de_persona(l, Persona::Yo, cifras);
    QCOMPARE(yo.cuentas[1].figura, std::string("$300"));
    // Yo's cash, account 2, never received anything, so it adds nothing to the total, which is
    // only the $300 in the bank.
    QCOMPARE(yo.total, std::string("$300"));
  }

  void filas_de_cada_movimiento() {
    Libro l = cuatro_cuentas();
    const NombresDeCuentas nombres(l);
    const Ingreso sin_nota{7, FECHA_PRUEBA, 1, TipoIngreso::Sueldo, 100, ""};
    const Ingreso con_nota{8, FECHA_PRUEBA, 4, TipoIngreso::SaldoInicial, 100, "aguinaldo"};
    // Without a note, the concept is only the kind's name, with no " · ".
    QCOMPARE(fila_de_ingreso(nombres, sin_nota).concepto, std::string("Sueldo"));
    const FilaMovimiento nota = fila_de_ingreso(nombres, con_nota);
    QCOMPARE(nota.concepto, std::string("Ya tenía · aguinaldo"));
    // The account is shown as "Banco" here, while cash accounts are shown with their owner, as in
    // "Efectivo (Ella)".
    QCOMPARE(nota.detalle, std::string("Banco"));
    // The dot takes the owner's colour, Yo's blue for account 4, and incomes show their amount in
    // green.
    QCOMPARE(nota.color_punto, estilo::azul_yo);
    QCOMPARE(nota.color_monto, estilo::verde);
    QVERIFY(nota.registro == (Registro{Registro::Tipo::Ingreso, 8}));

    // A negative adjustment is "Plata perdida" in red, and a positive one is "Sobrante".
    const FilaMovimiento perdida = fila_de_ajuste(nombres, Ajuste{9, FECHA_PRUEBA, 1, -500});
    QCOMPARE(perdida.concepto, std::string("Plata perdida"));
    QCOMPARE(perdida.detalle, std::string("Efectivo (Ella)"));
    QCOMPARE(perdida.color_monto, estilo::rojo);
    QCOMPARE(perdida.color_punto, estilo::rosa_ella);
    QCOMPARE(fila_de_ajuste(nombres, Ajuste{9, FECHA_PRUEBA, 1, 500}).concepto, std::string("Sobrante"));

    const FilaMovimiento pase = fila_de_pase(nombres, Pase{10, FECHA_PRUEBA, 2, 4, 300});
    // A transfer's detail reads "source → destination" and its amount is grey, since no money
    // comes into or leaves the book.
    QCOMPARE(pase.detalle, std::string("Efectivo (Yo) → Banco"));
    QCOMPARE(pase.color_punto, estilo::azul_yo);
    QCOMPARE(pase.color_monto, estilo::gris_leyenda);
    // An account gone from the book: its name as "?" and a grey dot.
    const FilaMovimiento huerfano = fila_de_pase(nombres, Pase{11, FECHA_PRUEBA, 2, 77, 300});
    QCOMPARE(huerfano.detalle, std::string("Efectivo (Yo) → ?"));
    QCOMPARE(huerfano.color_punto, estilo::gris_leyenda);
  }

  void mismo_momento_ingreso_ajuste_pase() {
    Libro l = cuatro_cuentas();
    const FechaHora antes = momento(HOY_PRUEBA, 9);
    l.pases = {Pase{20, FECHA_PRUEBA, 1, 2, 100}, Pase{21, antes, 1, 2, 100}};
    l.ajustes = {Ajuste{30, FECHA_PRUEBA, 1, -100}};
    l.ingresos = {Ingreso{40, FECHA_PRUEBA, 1, TipoIngreso::Otro, 100, "b"},
                  Ingreso{41, FECHA_PRUEBA, 1, TipoIngreso::Otro, 100, "c"},
                  Ingreso{42, FechaHora{HOY_PRUEBA, FECHA_PRUEBA.segundo, 1}, 1, TipoIngreso::Otro, 100, "más tarde"}};
    // Rows come newest first. When moments are equal, incomes come before adjustments and
    // adjustments before transfers, each in book order; the limit of 60 is above the 6 rows, so
    // all are returned.
    const auto filas = juntar_movimientos(l, NombresDeCuentas(l), 60);
    QCOMPARE(conceptos(filas), (std::vector<std::string>{"Otro ingreso · más tarde", "Otro ingreso · b",
                                                          "Otro ingreso · c", "Plata perdida", "Pase", "Pase"}));
    QCOMPARE(filas[4].registro.id, Id{20});
    // Pase 21 is dated earlier in the day, so it comes last even though the list was not sorted.
    QCOMPARE(filas[5].registro.id, Id{21});
    const Libro vacio = libro_nuevo();
    // A new book has no incomes, adjustments or transfers, so there are no rows.
    QVERIFY(juntar_movimientos(vacio, NombresDeCuentas(vacio), 60).empty());
  }

  // Taking the first rows gives what a stable sort of every row gives, on a book with
  // many equal moments.
  void los_primeros_son_los_del_orden_entero() {
    Libro l = cuatro_cuentas();
    for (unsigned k = 0; k < 300; ++k) {
      // Each entry goes 0 to 10 days back, at one of three moments of that day, which gives many
      // ties across the 300 entries.
      const FechaHora f = momento(dias_despues(HOY_PRUEBA, -static_cast<int>((k * 7) % 11)), (k * 5) % 3);
      // The three kinds share the iterations evenly, 100 each, with ids taken in turn from the
      // book.
      if (k % 3 == 0) l.ingresos.push_back(Ingreso{nuevo_id(l), f, 1, TipoIngreso::Sueldo, k + 1, ""});
      if (k % 3 == 1) l.ajustes.push_back(Ajuste{nuevo_id(l), f, 2, Monto(k)});
      if (k % 3 == 2) l.pases.push_back(Pase{nuevo_id(l), f, 1, 2, k + 1});
    }
    const NombresDeCuentas nombres(l);
    std::vector<FilaMovimiento> todas;
    // Rows are gathered as incomes, then adjustments, then transfers; a stable newest-first sort
    // keeps that order among ties, which is the order expected from `juntar_movimientos`.
    for (const Ingreso& i : l.ingresos) todas.push_back(fila_de_ingreso(nombres, i));
    for (const Ajuste& a : l.ajustes) todas.push_back(fila_de_ajuste(nombres, a));
    for (const Pase& p : l.pases) todas.push_back(fila_de_pase(nombres, p));
    std::stable_sort(todas.begin(), todas.end(),
                     [](const FilaMovimiento& a, const FilaMovimiento& b) { return a.fecha > b.fecha; });
    const auto primeras = juntar_movimientos(l, nombres, 60);
    // With 300 rows and a limit of 60, exactly 60 come back, and they must be the first 60 of the
    // full order.
    QCOMPARE(primeras.size(), 60u);
    QVERIFY(std::equal(primeras.begin(), primeras.end(), todas.begin()));
    // A limit above the number of rows returns every row, in the same order as the full sort.
    QVERIFY(juntar_movimientos(l, nombres, 1000) == todas);
  }
};

QTEST_MAIN(PlataLogica)
#include "plata_logica_test.moc"
