// The handlers of "Deudas": a new debt and a payment through the real inputs, every refusal
// with what it leaves, the saved file, and what happens without a store.
#include "almacen/documento.hpp"
#include "deudas_ayuda.hpp"
#include "modelo/deudas.hpp"
#include "ui/deudas/deudas_acciones.hpp"

using namespace tarvelo;
using prueba::Entorno;
using prueba::aviso;
using prueba::en_disco;
using prueba::enter;

namespace {

// Reads a literal as UTF-8, so accented texts such as "Pérez" or "«12x»" compare equal to the
// status text.
QString q(const char* s) { return QString::fromUtf8(s); }
// True only when a status is shown and it is of the Error kind; with no status at all it is false.
bool es_error(TarveloApp& app) { return app.aviso && app.aviso->tipo == Aviso::Tipo::Error; }

// The texts for the debt form, in field order; a brace list fills from the creditor on and leaves
// the rest empty, so {"Carlos", "", "10"} sets creditor, reason and amount only.
struct Escrito {
  const char* acreedor = "Carlos";
  const char* motivo = "";
  const char* monto = "";
  const char* vence = "";
  const char* cuotas = "";
  const char* actual = "";
};

// Sets each debt input with setText rather than keystrokes, and leaves the payment input as it is,
// which the installments test relies on when it expects "7" to stay.
void escribir(FormDeuda& f, const Escrito& e) {
  f.campo_acreedor->setText(q(e.acreedor));
  f.campo_motivo->setText(q(e.motivo));
  f.campo_monto->setText(q(e.monto));
  f.campo_vence->setText(q(e.vence));
  f.campo_cuotas->setText(q(e.cuotas));
  f.campo_cuota_actual->setText(q(e.actual));
}

// All seven inputs, payment input included, in a fixed order, so one comparison catches a change
// to any of them; after a debt is recorded all seven are empty.
QStringList textos(const FormDeuda& f) {
  QStringList t;
  for (QLineEdit* c : {f.campo_acreedor, f.campo_motivo, f.campo_monto, f.campo_vence, f.campo_cuotas,
                       f.campo_cuota_actual, f.campo_pago}) {
    t << c->text();
  }
  return t;
}

// A pending delete set before an action, so that a test can see whether that action cleared it.
const Registro armado{Registro::Tipo::Gasto, 99};

}  // namespace

class DeudasAccionesTest : public QObject {
  Q_OBJECT
 private slots:
  // Goes through the real inputs: a chip click picks account 2, and Enter in the due-date field
  // records the debt. "1.500,50" reads as 150050 cents (dot for thousands, comma for cents), the
  // creditor loses its surrounding spaces, and "20/12" becomes 20 December 2025 from the fixed
  // clock.
  void una_deuda_de_un_pago_se_anota_con_enter() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {});
    FormDeuda& f = app.form_deuda;
    escribir(f, {"  Carlos Pérez ", "Préstamo", "1.500,50", "20/12"});
    app.por_borrar = armado;
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "entra-Some(2)"));
    QTRY_COMPARE(f.entro_a, std::optional<Id>(2));
    enter(f.campo_vence);
    QCOMPARE(aviso(app), q("Deuda anotada: $1.500,50 a Carlos Pérez"));
    QVERIFY(!es_error(app));
    QCOMPARE(app.libro.deudas.size(), 1u);
    const Deuda& d = app.libro.deudas[0];
    QCOMPARE(d.acreedor, std::string("Carlos Pérez"));
    QCOMPARE(d.motivo, std::string("Préstamo"));
    QCOMPARE(d.monto, 150050);
    QCOMPARE(d.vence, std::optional<Fecha>(prueba::dia_de_diciembre(20)));
    QCOMPARE(d.entro_a, std::optional<Id>(2));
    QCOMPARE(d.cuotas, 1u);
    QCOMPARE(d.fecha, prueba::ahora_fijo);
    // The saved file equals the in-memory book written the way saving writes it.
    QCOMPARE(prueba::leer_archivo(e.ruta("datos.json")), en_disco(app));
    QCOMPARE(textos(f), QStringList(7, QString()));
    QVERIFY(!f.entro_a);
    QVERIFY(!app.por_borrar);
    QTRY_VERIFY(prueba::tarjeta(&app, d.id));
  }

  // In installments the amount is per installment: "1.000" × 12 gives 1200000 cents, and being on
  // installment 4 means 3 paid before, so the notice names $9.000 still owed. Success returns the
  // form to a single payment.
  void en_cuotas_cuenta_las_ya_pagadas_y_vuelve_a_un_pago() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {});
    FormDeuda& f = app.form_deuda;
    f.en_cuotas = true;
    f.entro_a = 1;  // hidden in this mode: not passed on, but cleared
    f.campo_pago->setText("7");
    escribir(f, {"Banco", "", "1.000", "", "12", "4"});
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "anotar-deuda"));
    QCOMPARE(aviso(app), q("Deuda anotada: $9.000 a Banco"));
    const Deuda& d = app.libro.deudas.at(0);
    QCOMPARE(d.monto, 1200000);
    QCOMPARE(d.cuotas, 12u);
    QCOMPARE(d.cuotas_previas, 3u);
    QVERIFY(!d.entro_a);
    QVERIFY(!f.en_cuotas);
    QVERIFY(!f.entro_a);
    QCOMPARE(f.campo_pago->text(), QStringLiteral("7"));  // the payment form's input stays
    QTRY_VERIFY(prueba::tarjeta(&app, d.id));
    // The card counts from the installments paid before: 3 earlier ones make this installment 4.
    QVERIFY(prueba::textos(prueba::tarjeta(&app, d.id)).contains(q("Cuota 4 de 12 · $1.000 cada una")));
  }

  // A text that does not parse stops before the rule and keeps the armed delete; a refusal
  // of the rule clears it. Either way the form keeps every text and nothing is saved.
  void lo_rechazado_deja_el_form_data() {
    QTest::addColumn<QString>("acreedor");
    QTest::addColumn<bool>("en_cuotas");
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("vence");
    QTest::addColumn<QString>("cuotas");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<bool>("por_borrar_queda");
    // Not understood: the form's own reading refuses, and an armed delete stays armed. (Each
    // refusal of the reading is checked on its own by deudas_logica_test.)
    QTest::newRow("el monto no se entiende") << "Carlos" << false << "12x" << "" << "" << ""
                                             << q("No entiendo el monto «12x»") << true;
    // The hint in an empty count is not read as a count.
    QTest::newRow("cuotas vacías, aunque la pista diga 12") << "Carlos" << true << "10" << "" << "" << ""
                                                            << q("Escribí cuántas cuotas son") << true;
    // Understood, and refused by the rule.
    QTest::newRow("nadie") << "  " << false << "10" << "" << "" << "" << q("Escribí a quién le debés") << false;
    // An empty amount passes the reading as 0 and only the rule refuses it, so the armed delete is
    // cleared.
    QTest::newRow("monto vacío") << "Carlos" << false << "" << "" << "" << "" << q("Poné cuánto debés") << false;
    // The reading lets a current installment past the count through, as the logic test checks with
    // 13 of 12; the rule then names the valid range.
    QTest::newRow("la cuota actual pasa de las cuotas") << "Carlos" << true << "10" << "" << "3" << "4"
                                              << q("La cuota en la que vas tiene que ser de 1 a 3") << false;
    // The reading accepts 100 as a count; the rule allows only 1 to 99.
    QTest::newRow("demasiadas cuotas") << "Carlos" << true << "10" << "" << "100" << ""
                                           << q("Las cuotas van de 1 a 99") << false;
  }
  // Calls anotar_deuda directly on inputs set by hand; the reason input is never set and stays
  // empty.
  void lo_rechazado_deja_el_form() {
    QFETCH(QString, acreedor);
    QFETCH(bool, en_cuotas);
    QFETCH(QString, monto);
    QFETCH(QString, vence);
    QFETCH(QString, cuotas);
    QFETCH(QString, actual);
    QFETCH(QString, mensaje);
    QFETCH(bool, por_borrar_queda);
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {});
    FormDeuda& f = app.form_deuda;
    f.en_cuotas = en_cuotas;
    f.campo_acreedor->setText(acreedor);
    f.campo_monto->setText(monto);
    f.campo_vence->setText(vence);
    f.campo_cuotas->setText(cuotas);
    f.campo_cuota_actual->setText(actual);
    const QStringList antes = textos(f);
    app.por_borrar = armado;
    anotar_deuda(app);
    QVERIFY(es_error(app));
    QCOMPARE(aviso(app), mensaje);
    QCOMPARE(app.por_borrar, por_borrar_queda ? std::optional<Registro>(armado) : std::nullopt);
    QCOMPARE(textos(f), antes);
    QCOMPARE(f.en_cuotas, en_cuotas);
    QVERIFY(app.libro.deudas.empty());
    // No datos.json appears: a refused debt never reaches the save.
    QVERIFY(!QFile::exists(e.ruta("datos.json")));
    QTRY_VERIFY(prueba::se_ve(&app, "aviso"));
  }

  // Account 99 is not among the book's accounts; the reading passes it on, the rule refuses it,
  // and the form keeps the choice.
  void una_cuenta_que_ya_no_esta_la_rechaza_la_regla() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {});
    app.form_deuda.entro_a = 99;
    escribir(app.form_deuda, {"Carlos", "", "10"});
    anotar_deuda(app);
    QCOMPARE(aviso(app), q("Esa cuenta ya no existe"));
    QCOMPARE(app.form_deuda.entro_a, std::optional<Id>(99));
  }

  // A save failure leaves the book as it was and the form's texts in place, but unlike a refused
  // reading it still clears the armed delete.
  void si_no_se_puede_guardar_el_libro_queda_igual() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {prueba::deuda(1, 1000)});
    // A folder where the temporary file must go makes the save fail, also for root.
    QVERIFY(QDir(e.carpeta.path()).mkdir(QStringLiteral("datos.json.tmp")));
    escribir(app.form_deuda, {"Carlos", "", "10"});
    app.por_borrar = armado;
    anotar_deuda(app);
    QVERIFY(es_error(app));
    // The prefix "No se pudo guardar: " is 20 characters, so a longer text shows a reason follows
    // it.
    QVERIFY2(app.aviso->texto.starts_with("No se pudo guardar: ") && app.aviso->texto.size() > 20,
             app.aviso->texto.c_str());
    QCOMPARE(app.libro.deudas.size(), 1u);
    QCOMPARE(app.form_deuda.campo_acreedor->text(), QStringLiteral("Carlos"));
    QVERIFY(!app.por_borrar);

    // A payment hits the same failure: nothing is recorded, and the form stays open on debt 1 with
    // its amount prefilled as "10", the 1000 cents it owes.
    abrir_pago(app, 1);
    app.por_borrar = armado;
    confirmar_pago(app);
    QVERIFY(app.aviso->texto.starts_with("No se pudo guardar: "));
    QVERIFY(app.libro.deudas[0].pagos.empty());
    QCOMPARE(app.form_deuda.pagando, std::optional<Id>(1));
    QCOMPARE(app.form_deuda.campo_pago->text(), QStringLiteral("10"));
    QVERIFY(!app.por_borrar);
  }

  // Covers each notice a payment gives: progress through installments, a debt paid off, and a
  // plain payment.
  void los_tres_textos_de_un_pago() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 7, "Banco", TipoCuenta::Banco, Persona::Yo);
    prueba::mostrar_deudas(app, {prueba::deuda(10, 300000, prueba::dia_de_diciembre(20), 3), prueba::deuda(11, 1000)});
    app.form_deuda.sale_de = 7;

    prueba::pulsar(prueba::buscar<Pulsable>(&app, "pagar-10"));
    QTRY_VERIFY(prueba::se_ve(&app, "confirmar-pago"));
    // Opening the payment prefills one installment: 300000 cents over 3 is 100000, shown "1.000".
    QCOMPARE(app.form_deuda.campo_pago->text(), QStringLiteral("1.000"));
    app.por_borrar = armado;
    // Enter confirms; the payment comes from account 7, chosen beforehand, and is dated by the
    // fixed clock.
    enter(app.form_deuda.campo_pago);
    QCOMPARE(aviso(app), q("Pago anotado: $1.000. Ahora van por la cuota 2 de 3"));
    QCOMPARE(app.libro.deudas[0].pagos.back().de, Id{7});
    QCOMPARE(app.libro.deudas[0].pagos.back().fecha, prueba::ahora_fijo);
    QVERIFY(!app.form_deuda.pagando);
    QVERIFY(app.form_deuda.campo_pago->text().isEmpty());
    QCOMPARE(app.form_deuda.sale_de, std::optional<Id>(7));
    QVERIFY(!app.por_borrar);
    QCOMPARE(prueba::leer_archivo(e.ruta("datos.json")), en_disco(app));
    QTRY_VERIFY(!prueba::se_ve(&app, "confirmar-pago"));

    abrir_pago(app, 10);
    app.form_deuda.campo_pago->setText("2.000");
    // Two installments of 1.000 remain, so 2.000 pays the debt off and its card moves to the paid
    // list.
    confirmar_pago(app);
    QCOMPARE(aviso(app), q("Pago anotado: $2.000. ¡Deuda saldada!"));
    QTRY_COMPARE(prueba::tarjetas_en_orden(&app, "deudas-saldadas"), std::vector<Id>{10});

    abrir_pago(app, 11);
    app.form_deuda.campo_pago->setText("4");
    confirmar_pago(app);
    QCOMPARE(aviso(app), q("Pago anotado: $4"));
  }

  // Only "diez" fails the reading and keeps the delete armed; an empty amount, and 10,01 against
  // the $10 owed, are refused by the rule.
  void un_pago_rechazado_deja_el_form_abierto_data() {
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<bool>("por_borrar_queda");
    QTest::newRow("no es un monto") << "diez" << q("No entiendo el monto «diez»") << true;
    QTest::newRow("vacío") << "" << q("Poné cuánto pagaste") << false;
    QTest::newRow("más de lo que se debe") << "10,01" << q("Solo quedan $10") << false;
  }
  // Whatever the refusal, the payment form stays open on debt 10 with the text as typed, and no
  // payment is recorded.
  void un_pago_rechazado_deja_el_form_abierto() {
    QFETCH(QString, monto);
    QFETCH(QString, mensaje);
    QFETCH(bool, por_borrar_queda);
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {prueba::deuda(10, 1000)});
    abrir_pago(app, 10);
    app.form_deuda.campo_pago->setText(monto);
    app.por_borrar = armado;
    confirmar_pago(app);
    QVERIFY(es_error(app));
    QCOMPARE(aviso(app), mensaje);
    QCOMPARE(app.por_borrar.has_value(), por_borrar_queda);
    QCOMPARE(app.form_deuda.pagando, std::optional<Id>(10));
    QCOMPARE(app.form_deuda.campo_pago->text(), monto);
    QVERIFY(app.libro.deudas[0].pagos.empty());
  }

  // The debt vanishes between opening and confirming, so the rule finds no debt with the open id.
  void un_pago_a_una_deuda_borrada_lo_rechaza_la_regla() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {prueba::deuda(10, 1000)});
    abrir_pago(app, 10);
    app.libro.deudas.clear();
    confirmar_pago(app);
    QCOMPARE(aviso(app), q("Esa deuda ya no existe"));
  }

  // No payment form is open, so Enter in the payment input changes nothing: no status, and the
  // armed delete stays.
  void sin_form_abierto_confirmar_no_hace_nada() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {prueba::deuda(10, 1000)});
    app.form_deuda.campo_pago->setText("5");
    app.por_borrar = armado;
    enter(app.form_deuda.campo_pago);
    QVERIFY(!app.aviso);
    QVERIFY(app.por_borrar);
    QVERIFY(app.libro.deudas[0].pagos.empty());
  }

  // With the store gone, valid input for a debt and for a payment produces nothing: no status, the
  // delete still armed, the book unchanged, form texts and the open payment kept. A text that
  // cannot be read still shows its error.
  void sin_almacen_solo_se_ven_los_errores_de_lo_escrito() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {prueba::deuda(10, 1000)});
    const Libro antes = app.libro;
    app.almacen.reset();
    escribir(app.form_deuda, {"Carlos", "", "10"});
    app.por_borrar = armado;
    anotar_deuda(app);
    abrir_pago(app, 10);
    // Clears any status so the check below sees only what confirming leaves.
    app.aviso.reset();
    confirmar_pago(app);
    QVERIFY(!app.aviso);
    QCOMPARE(app.por_borrar, std::optional<Registro>(armado));
    QCOMPARE(app.libro, antes);
    QCOMPARE(app.form_deuda.campo_acreedor->text(), QStringLiteral("Carlos"));
    QCOMPARE(app.form_deuda.pagando, std::optional<Id>(10));

    app.form_deuda.campo_monto->setText("x");
    anotar_deuda(app);
    QCOMPARE(aviso(app), q("No entiendo el monto «x»"));
  }
};

// QTEST_MAIN builds a full QApplication, which these tests need since they show a window.
QTEST_MAIN(DeudasAccionesTest)
#include "deudas_acciones_test.moc"
