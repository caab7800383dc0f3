// The figures and texts of "Deudas" that need no window.
#include <QtTest>

#include "comun/registros_de_prueba.hpp"
#include "modelo/deudas.hpp"
#include "modelo/libro.hpp"
#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/estilo.hpp"

using namespace tarvelo;

namespace {

// Payment ids count from the debt id: debt 5's first payment is 5 + 100 + 0 = 105, as the card
// test expects. Each is dated 8:00 on the test day and paid from account 1 unless told otherwise.
void pagar(Deuda& d, Monto monto, Id de = 1) { d.pagos.push_back(Pago{d.id + 100 + d.pagos.size(), momento(HOY_PRUEBA, 8), monto, de}); }

// Debt ids in the given order, so an ordering can be compared as a list.
std::vector<Id> ids(const std::vector<const Deuda*>& deudas) {
  std::vector<Id> v;
  for (const Deuda* d : deudas) v.push_back(d->id);
  return v;
}

// Ella's cash (1), Yo's cash (2), Ella's card (3) and Yo's card (4).
Libro libro_con_tarjetas() {
  // Starts from a new book, which holds the cash accounts 1 and 2, and adds the two cards.
  Libro l = libro_nuevo();
  l.cuentas.push_back({3, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
  l.cuentas.push_back({4, "Master", TipoCuenta::Tarjeta, Persona::Yo});
  // Moves the last id to 4 so ids handed out later come after the added cards.
  l.ultimo_id = 4;
  return l;
}

}  // namespace

// Registers Deuda with Qt's meta-type system so it can be a data column of estado_de_la_tarjeta.
Q_DECLARE_METATYPE(tarvelo::Deuda)

class DeudasLogica : public QObject {
  Q_OBJECT

 private slots:
  // The legend shows the total only when both texts read: "1.000" × 12 gives $12.000, and "+2"
  // counts as 2. A negative, zero, unreadable or 20-digit count, or an amount missing or not
  // understood, gives the hint instead.
  void leyenda_de_cuotas_data() {
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("cuotas");
    QTest::addColumn<QString>("leyenda");
    const QString pista = "Si recién empieza, la que pagan ahora es la 1. Si ya pagaron 3, es la 4.";
    QTest::newRow("los dos escritos") << "1.000" << "12" << "Total de las cuotas: $12.000";
    QTest::newRow("con signo más") << "1.000" << "+2" << "Total de las cuotas: $2.000";
    QTest::newRow("con signo menos es menos de 1") << "1.000" << "-2" << pista;
    QTest::newRow("sin cuotas") << "1.000" << "" << pista;
    QTest::newRow("cero cuotas") << "1.000" << "0" << pista;
    QTest::newRow("las cuotas no son un número") << "1.000" << "12a" << pista;
    QTest::newRow("sin monto") << "" << "12" << pista;
    QTest::newRow("el monto no se entiende") << "mil" << "12" << pista;
    QTest::newRow("cuotas de más de 64 bits") << "1.000" << "99999999999999999999" << pista;
  }
  void leyenda_de_cuotas() {
    QFETCH(QString, monto);
    QFETCH(QString, cuotas);
    QFETCH(QString, leyenda);
    QCOMPARE(QString::fromStdString(tarvelo::leyenda_de_cuotas(monto.toStdString(), cuotas.toStdString())), leyenda);
  }

  // Debt 2 is paid exactly and counts as paid; debt 3 is overpaid by 500 and falls in neither
  // list; debt 4 owes 1200 less one earlier installment of 400. The total is 1000 + 0 + 800 − 500
  // = 1300.
  void listas_y_total() {
    Registros<Deuda> deudas = {deuda(1, 1000), deuda(2, 1000), deuda(3, 1000), deuda(4, 1200, std::nullopt, 3)};
    pagar(deudas[1], 1000);  // paid off
    pagar(deudas[2], 1500);  // overpaid: in neither list, and lowers the total
    deudas[3].cuotas_previas = 1;
    QCOMPARE(ids(deudas_pendientes(deudas)), (std::vector<Id>{1, 4}));
    QCOMPARE(ids(deudas_saldadas(deudas)), (std::vector<Id>{2}));
    QCOMPARE(total_debido(deudas), 1000 + 800 - 500);
  }

  // Dated debts come before undated, earliest due date first: 3 on 18/12, then the 20/12 group.
  // Within a due date the older record leads, so 4 from 1/11 is first; 2 and 5 share date and
  // moment and keep book order; 7 follows at 9:30 on 1/12. Undated 1 from 2016 precedes 6.
  void ordenar_pendientes() {
    Registros<Deuda> d = {deuda(1, 100), deuda(2, 100, dia(2025, 12, 20)), deuda(3, 100, dia(2025, 12, 18)),
                            deuda(4, 100, dia(2025, 12, 20)), deuda(5, 100, dia(2025, 12, 20)), deuda(6, 100),
                            deuda(7, 300, dia(2025, 11, 20), 3)};
    d[0].fecha = momento(dia(2016, 1, 1));    // undated however old: after every dated one
    d[3].fecha = momento(dia(2025, 11, 1));   // same due date as 2, older
    d[4].fecha = d[1].fecha;                  // same due date and moment as 2: book order
    pagar(d[6], 100);                         // one installment paid: next due date 20/12
    d[6].fecha = momento(dia(2025, 12, 1), 9, 30);
    std::vector<const Deuda*> p = deudas_pendientes(d);
    tarvelo::ordenar_pendientes(p);
    QCOMPARE(ids(p), (std::vector<Id>{3, 4, 2, 5, 7, 1, 6}));
  }

  // Paid debts sort newest record first: 2 at 9:01 on 1/12, then 3, a nanosecond after 1. Sorting
  // one debt against itself leaves it in place.
  void ordenar_saldadas() {
    Registros<Deuda> d = {deuda(1, 100), deuda(2, 100), deuda(3, 100)};
    d[1].fecha = momento(dia(2025, 12, 1), 9, 1);
    d[2].fecha.nanos = 1;  // a fraction of a second later than 1
    std::vector<const Deuda*> s = {&d[0], &d[1], &d[2]};
    tarvelo::ordenar_saldadas(s);
    QCOMPARE(ids(s), (std::vector<Id>{2, 3, 1}));
    std::vector<const Deuda*> iguales = {&d[0], &d[0]};
    tarvelo::ordenar_saldadas(iguales);
    QCOMPARE(iguales[0], &d[0]);
  }

  // Today is 16/12/2025. A debt due today is amber, one past due red with its weekday, one far off
  // grey with its year; 20/12 is 4 days ahead, so amber. Installment figures divide the amount:
  // 1200 over 12 is $1, 900 over 3 is $3.
  void estado_de_la_tarjeta_data() {
    QTest::addColumn<Deuda>("d");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("cuotas");
    Deuda saldada = deuda(1, 900, dia(2025, 12, 1), 3);
    pagar(saldada, 900);
    QTest::newRow("pagada") << saldada << "Pagada" << uint(color_pagada) << "3 cuotas pagadas · $3 cada una";
    QTest::newRow("vence hoy") << deuda(1, 100, HOY_PRUEBA) << "Vence hoy" << uint(estilo::ambar) << "";
    QTest::newRow("venció ayer") << deuda(1, 100, dia(2025, 12, 15)) << "Venció ayer (lun 15/12)"
                                   << uint(estilo::rojo) << "";
    QTest::newRow("lejos") << deuda(1, 100, dia(2026, 1, 24)) << "Vence el 24/01/2026" << uint(color_gris) << "";
    QTest::newRow("sin fecha, en cuotas") << deuda(1, 1200, std::nullopt, 12) << "Sin fecha de pago"
                                               << uint(color_gris) << "Cuota 1 de 12 · $1 cada una";
    Deuda siguiente = deuda(1, 1200, dia(2025, 11, 20), 12);
    pagar(siguiente, 100);
    QTest::newRow("la próxima cuota, no el primer vencimiento")
        << siguiente << "Próxima: Vence en 4 días (sáb 20/12)" << uint(estilo::ambar) << "Cuota 2 de 12 · $1 cada una";
    // A single-payment debt partly paid keeps its own due date, 10/12, six days past.
    Deuda una = deuda(1, 1000, dia(2025, 12, 10));
    pagar(una, 400);
    QTest::newRow("un solo pago se queda en su fecha") << una << "Venció hace 6 días (mié 10/12)" << uint(estilo::rojo)
                                                         << "";
  }
  void estado_de_la_tarjeta() {
    QFETCH(Deuda, d);
    QFETCH(QString, estado);
    QFETCH(uint, color);
    QFETCH(QString, cuotas);
    const Libro libro = libro_nuevo();
    // Each card is read against a new book with today fixed at the test day.
    const VistaDeDeuda v = vista_de_deuda(libro, NombresDeCuentas(libro), d, HOY_PRUEBA);
    QCOMPARE(QString::fromStdString(v.estado), estado);
    QCOMPARE(v.color_estado, color);
    QCOMPARE(QString::fromStdString(v.cuotas), cuotas);
  }

  // A card-bought debt takes the card's name and its owner's colour: card 4 is Yo's "Master".
  // 12000 less a 1000 payment leaves $110 of $120. The payment line shows id 105, its date and
  // account 2's name.
  void lo_que_lee_la_tarjeta() {
    Libro libro = libro_con_tarjetas();
    Deuda tarjeta = deuda(5, 12000, std::nullopt, 12);
    tarjeta.tarjeta = 4;
    tarjeta.gasto_id = 9;
    tarjeta.motivo = "Heladera";
    pagar(tarjeta, 1000, 2);
    const NombresDeCuentas nombres(libro);
    VistaDeDeuda v = vista_de_deuda(libro, nombres, tarjeta, HOY_PRUEBA);
    QCOMPARE(v.titulo, std::string("Master"));
    QCOMPARE(v.punto, std::optional<std::uint32_t>(estilo::azul_yo));
    QCOMPARE(v.subtitulo, std::string("Heladera · Desde lun 01/12"));
    QCOMPARE(v.monto, std::string("$110"));
    QCOMPARE(v.de_total, std::string("de $120"));
    QVERIFY(!v.se_puede_borrar);
    QCOMPARE(v.pagos, (std::vector<VistaDePago>{{105, "Pagado $10 · mar 16/12 · Efectivo (Yo)"}}));

    libro.cuentas.pop_back();  // the card is gone
    v = vista_de_deuda(libro, NombresDeCuentas(libro), tarjeta, HOY_PRUEBA);
    // Without the card the title falls back to "?" and the dot to grey.
    QCOMPARE(v.titulo, std::string("?"));
    QCOMPARE(v.punto, std::optional<std::uint32_t>(color_gris));

    // Written by hand, with no card: the creditor is the title and no dot shows. 1200000 over 12
    // with 3 paid before leaves 9 × 100000, shown $9.000 of $12.000.
    Deuda a_mano = deuda(6, 1200000, dia(2026, 3, 1), 12);
    a_mano.cuotas_previas = 3;  // installments paid before it was recorded
    v = vista_de_deuda(libro, nombres, a_mano, HOY_PRUEBA);
    QCOMPARE(v.titulo, std::string("Carlos"));
    QCOMPARE(v.punto, std::nullopt);
    QCOMPARE(v.subtitulo, std::string("Desde lun 01/12"));
    QCOMPARE(v.monto, std::string("$9.000"));
    QCOMPARE(v.de_total, std::string("de $12.000"));
    QCOMPARE(v.cuotas, std::string("Cuota 4 de 12 · $1.000 cada una"));
    QVERIFY(v.se_puede_borrar);

    // A paid-off debt shows its full amount and no "of" total.
    Deuda pagada = deuda(7, 500);
    pagar(pagada, 500);
    v = vista_de_deuda(libro, nombres, pagada, HOY_PRUEBA);
    QCOMPARE(v.monto, std::string("$5"));
    QCOMPARE(v.de_total, std::string());
  }

  // Each row breaks the first field that is read and garbles the later ones, so the messages show
  // the order: amount, due date, count, current installment. Both an empty count and 0 ask for the
  // count.
  void leer_deuda_escrita_rechaza_data() {
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("vence");
    QTest::addColumn<QString>("cuotas");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("primero el monto") << "abc" << "nunca" << "x" << "x" << "No entiendo el monto «abc»";
    QTest::newRow("después la fecha") << "10" << "31/11" << "x" << "x"
                                       << "No entiendo la fecha «31/11». Usá día/mes";
    QTest::newRow("las cuotas no son un número") << "10" << "" << "-3" << "x" << "Escribí cuántas cuotas son, en números";
    QTest::newRow("cuotas vacías") << "10" << "" << "" << "x" << "Escribí cuántas cuotas son";
    QTest::newRow("cuotas en cero") << "10" << "" << "0" << "x" << "Escribí cuántas cuotas son";
    QTest::newRow("la cuota actual no es un número") << "10" << "" << "12" << "cuarta" << "Escribí en qué cuota vas, en números";
    QTest::newRow("la cuota actual en cero") << "10" << "" << "12" << "0" << "La cuota en la que vas tiene que ser de 1 a 12";
  }
  void leer_deuda_escrita_rechaza() {
    QFETCH(QString, monto);
    QFETCH(QString, vence);
    QFETCH(QString, cuotas);
    QFETCH(QString, actual);
    QFETCH(QString, mensaje);
    DeudaEscrita e{"Carlos", "", monto.toStdString(), vence.toStdString(), cuotas.toStdString(), actual.toStdString(),
                   true, 2};
    const Resultado<DatosDeuda> r = leer_deuda_escrita(e, HOY_PRUEBA);
    QVERIFY(!r.ok());
    QCOMPARE(QString::fromStdString(r.error()), mensaje);
  }

  // In installments the amount is multiplied by the count, installment 4 means 3 paid before, and
  // "10/1" falls after today, so it becomes 10 January 2026.
  void leer_deuda_escrita_en_cada_modo() {
    DeudaEscrita e{"Banco", "Auto", "1.000", "10/1", "12", "4", true, 2};
    Resultado<DatosDeuda> r = leer_deuda_escrita(e, HOY_PRUEBA);
    QVERIFY(r.ok());
    QCOMPARE(r->monto, 1200000);
    QCOMPARE(r->cuotas, 12u);
    QCOMPARE(r->cuotas_previas, 3u);
    QCOMPARE(r->vence, std::optional<Fecha>(dia(2026, 1, 10)));
    QCOMPARE(r->entro_a, std::nullopt);  // the chooser is hidden in installments
    e.cuota_actual = "";
    QCOMPARE(leer_deuda_escrita(e, HOY_PRUEBA)->cuotas_previas, 0u);
    e.cuota_actual = "13";  // larger than the count: left to the rule
    QCOMPARE(leer_deuda_escrita(e, HOY_PRUEBA)->cuotas_previas, 12u);

    // With a single payment the count text is ignored, the amount is taken as it stands and the
    // chosen account is passed on.
    e.en_cuotas = false;
    e.cuotas = "no importa";
    r = leer_deuda_escrita(e, HOY_PRUEBA);
    QVERIFY(r.ok());
    QCOMPARE(r->monto, 100000);
    QCOMPARE(r->cuotas, 1u);
    QCOMPARE(r->cuotas_previas, 0u);
    QCOMPARE(r->entro_a, std::optional<Id>(2));
    e.monto = "";
    QCOMPARE(leer_deuda_escrita(e, HOY_PRUEBA)->monto, 0);  // the rule refuses it
  }

  // 3 earlier installments plus one paid make the next 5 of 12; paying 800000 more reaches the
  // 1200000 owed.
  void textos_de_las_acciones() {
    Deuda d = deuda(1, 1200000, std::nullopt, 12);
    d.cuotas_previas = 3;
    QCOMPARE(texto_deuda_anotada(d, "Banco"), std::string("Deuda anotada: $9.000 a Banco"));
    pagar(d, 100000);
    QCOMPARE(texto_pago_anotado(d, 100000), std::string("Pago anotado: $1.000. Ahora van por la cuota 5 de 12"));
    pagar(d, 800000);
    QCOMPARE(texto_pago_anotado(d, 800000), std::string("Pago anotado: $8.000. ¡Deuda saldada!"));
    Deuda una = deuda(2, 1000);
    pagar(una, 400);
    QCOMPARE(texto_pago_anotado(una, 400), std::string("Pago anotado: $4"));
  }

  // cuenta_elegida keeps an account only when it can pay and still exists, else it falls back to
  // account 1. items_entro_a appends a chip per non-card account, 1, 2 and 5 after "No", coloured
  // by owner.
  void cuenta_que_paga_y_chips() {
    Libro l = libro_con_tarjetas();
    l.cuentas.push_back({5, "Banco", TipoCuenta::Banco, Persona::Yo});
    QCOMPARE(cuenta_elegida(l, 5), Id{5});
    QCOMPARE(cuenta_elegida(l, 3), Id{1});     // a card never pays
    QCOMPARE(cuenta_elegida(l, 99), Id{1});    // nor an account that is gone
    QCOMPARE(cuenta_elegida(l, std::nullopt), Id{1});

    std::vector<ItemElegir<std::optional<Id>>> items = {{std::nullopt, "No", std::nullopt}};
    items_entro_a(items, l);
    QCOMPARE(items.size(), 4u);
    QCOMPARE(items[1].texto, std::string("Efectivo (Ella)"));
    QCOMPARE(items[1].color, std::optional<std::uint32_t>(estilo::rosa_ella));
    QCOMPARE(items[3].valor, std::optional<Id>(5));
    QCOMPARE(items[3].color, std::optional<std::uint32_t>(estilo::azul_yo));
    QCOMPARE(id_de_entro_a(std::nullopt), std::string("entra-None"));
    QCOMPARE(id_de_entro_a(7), std::string("entra-Some(7)"));
  }
};

// Runs without a window: QTEST_GUILESS_MAIN builds only a core application.
QTEST_GUILESS_MAIN(DeudasLogica)
#include "deudas_logica_test.moc"
