// The "Deudas" page: the total, the pending and paid-off cards in their order and colours,
// what each card offers, the payment form moving between cards and the choosers following
// the state.
#include <QScrollBar>

#include "deudas_ayuda.hpp"
#include "modelo/deudas.hpp"
#include "ui/deudas/deudas_acciones.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/piezas.hpp"

using namespace tarvelo;
using prueba::Entorno;
using prueba::elegido;

namespace {

// Turns a UTF-8 literal into a QString, so texts with accents or "·" compare equal to what the
// page shows.
QString q(const char* s) { return QString::fromUtf8(s); }

// Returns the texts of the card for debt `deuda`, or an empty list when no card with that id is
// built, so a missing card fails a contains() check instead of crashing.
QStringList textos_de(QWidget* raiz, Id deuda) {
  QWidget* t = prueba::tarjeta(raiz, deuda);
  return t ? prueba::textos(t) : QStringList();
}

}  // namespace

// Each test opens a fresh Entorno, hands the page its debts through mostrar_deudas and reads back
// labels, cards and choosers by object name; amounts are in cents, so 1000 shows as "$10".
class DeudasPaginaTest : public QObject {
  Q_OBJECT
 private slots:
  // With no debts the total reads "$0" and the empty message shows. The form to note a debt is
  // still offered, and no "Pagadas" heading is drawn.
  void sin_deudas_no_debe_nada() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {});
    HALLAR(total, QLabel, &app, QStringLiteral("total-deudas"));
    QCOMPARE(total->text(), QStringLiteral("$0"));
    QVERIFY(prueba::se_lee(&app, "Debés en total"));
    QVERIFY(prueba::se_lee(&app, q("No debés nada.")));
    QVERIFY(prueba::se_ve(&app, QStringLiteral("anotar-deuda")));
    QVERIFY(!prueba::se_lee(&app, "Pagadas"));
  }

  // Both debts are paid off, so nothing is pending. Only the paid-off section remains, and it sits
  // below the form to note a debt.
  void solo_saldadas_van_abajo_de_la_nueva_deuda() {
    Entorno e;
    TarveloApp& app = e.abrir();
    Deuda vieja = prueba::deuda(10, 1000);
    prueba::pagar(vieja, 11, 1000);
    Deuda nueva = prueba::deuda(12, 500);
    // A minute later makes this the newer record, so the paid-off list, newest first, must give 12
    // before 10.
    nueva.fecha.segundo += 60;
    prueba::pagar(nueva, 13, 500);
    prueba::mostrar_deudas(app, {vieja, nueva});
    QVERIFY(prueba::se_lee(&app, q("No debés nada.")));
    QVERIFY(prueba::se_lee(&app, "Pagadas"));
    QTRY_COMPARE(prueba::tarjetas_en_orden(&app, "deudas-saldadas"), (std::vector<Id>{12, 10}));
    QVERIFY(textos_de(&app, 10).contains("Pagada"));
    QVERIFY(textos_de(&app, 10).contains("$10"));
    // A paid-off card offers no payment button.
    QVERIFY(!prueba::se_ve(&app, "pagar-10"));
    HALLAR(form, QWidget, &app, QStringLiteral("anotar-deuda"));
    // Compares tops in the app's coordinates: the form must start above the paid-off card.
    QVERIFY(form->mapTo(&app, QPoint()).y() < prueba::tarjeta(&app, 10)->mapTo(&app, QPoint()).y());
  }

  void de_treinta_y_una_saldadas_se_ven_las_treinta_mas_nuevas() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(920, 9000);  // every card on screen, so every card is built
    Registros<Deuda> deudas;
    // Debts get even ids from 100 to 160 and each payment the odd id after its debt, so no two
    // records share an id: debt 160 is paid by 161.
    for (Id i = 0; i < 31; ++i) {
      Deuda d = prueba::deuda(100 + 2 * i, 100);
      d.fecha.segundo += static_cast<std::uint32_t>(i);  // 100 is the oldest
      prueba::pagar(d, 101 + 2 * i, 100);
      deudas.push_back(d);
    }
    prueba::mostrar_deudas(app, deudas, 200);
    // Only 30 of the 31 cards are built, newest first from 160 down to 102, leaving out 100, the
    // oldest; QTRY waits while the list lays its cards out.
    QTRY_COMPARE(prueba::tarjetas_en_orden(&app, "deudas-saldadas").size(), 30u);
    const std::vector<Id> ids = prueba::tarjetas_en_orden(&app, "deudas-saldadas");
    QCOMPARE(ids.front(), Id{160});
    QCOMPARE(ids.back(), Id{102});
  }

  // Pending debts go by due date, with ties going to the older record first, then come the ones
  // without a due date. The labels show that "today" is 16 December: amber for the 16th, red for
  // the 15th.
  void pendientes_por_vencimiento_con_sus_colores() {
    Entorno e;
    TarveloApp& app = e.abrir();
    Deuda sin_fecha = prueba::deuda(1, 100);
    // Dating this record in 2016 makes it older than the other undated debt, 8, so it sorts before
    // it.
    sin_fecha.fecha.fecha = Fecha{std::chrono::year{2016}, std::chrono::January, std::chrono::day{1}};
    Deuda ayer = prueba::deuda(2, 100, prueba::dia_de_diciembre(15));
    Deuda hoy = prueba::deuda(3, 100, prueba::dia_de_diciembre(16));
    Deuda mas_tarde = prueba::deuda(4, 100, prueba::dia_de_diciembre(20));
    Deuda mas_tarde_y_vieja = prueba::deuda(5, 100, prueba::dia_de_diciembre(20));
    // It has the same due date as debt 4 but a record one minute earlier, so 5 must come before 4.
    mas_tarde_y_vieja.fecha.segundo -= 60;
    Deuda de_mas = prueba::deuda(6, 1000, prueba::dia_de_diciembre(1));  // overpaid: in neither list
    prueba::pagar(de_mas, 7, 1500);
    Deuda en_cuotas = prueba::deuda(8, 1200, std::nullopt, 12);
    prueba::mostrar_deudas(app, {sin_fecha, ayer, hoy, mas_tarde, mas_tarde_y_vieja, de_mas, en_cuotas});

    // Expected order: 2 (due the 15th), 3 (the 16th), 5 then 4 (both the 20th, older record
    // first), then 1 and 8, which have no due date.
    QTRY_COMPARE(prueba::tarjetas_en_orden(&app, "deudas-pendientes"), (std::vector<Id>{2, 3, 5, 4, 1, 8}));
    // The overpaid debt does not show as paid off either.
    QVERIFY(prueba::tarjetas_en_orden(&app, "deudas-saldadas").empty());
    QCOMPARE(prueba::buscar<QLabel>(&app, "total-deudas")->text(), QStringLiteral("$12"));  // 5 × $1 − $5 + $12
    QVERIFY(!prueba::se_lee(&app, q("No debés nada.")));

    HALLAR(estado_hoy, QLabel, &app, QStringLiteral("estado-3"));
    QCOMPARE(estado_hoy->text(), QStringLiteral("Vence hoy"));
    QVERIFY(prueba::pinta_color(estado_hoy, estilo::color(estilo::ambar)));
    HALLAR(estado_ayer, QLabel, &app, QStringLiteral("estado-2"));
    // An overdue label names the weekday and date of the day it was due.
    QCOMPARE(estado_ayer->text(), q("Venció ayer (lun 15/12)"));
    QVERIFY(prueba::pinta_color(estado_ayer, estilo::color(estilo::rojo)));
    HALLAR(sin_pago, QLabel, &app, QStringLiteral("estado-8"));
    QCOMPARE(sin_pago->text(), QStringLiteral("Sin fecha de pago"));
    // 1200 over 12 installments is 100 each, shown as "$1".
    QVERIFY(textos_de(&app, 8).contains(q("Cuota 1 de 12 · $1 cada una")));

    // The sidebar's mark reads the same pending debts: red for the one due yesterday.
    HALLAR(insignia, Punto, &app, QStringLiteral("insignia"));
    QCOMPARE(insignia->color(), estilo::rojo);
  }

  // Covers a debt on an existing card account, one on a card id missing from the book, and one
  // noted with installments already paid before it was entered.
  void tarjetas_de_tarjeta_y_cuotas_previas() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    Deuda en_visa = prueba::deuda(10, 900, std::nullopt, 3);
    en_visa.tarjeta = 3;
    en_visa.gasto_id = 9;
    en_visa.motivo = "Heladera";
    prueba::pagar(en_visa, 11, 300);
    Deuda tarjeta_borrada = prueba::deuda(12, 500);
    tarjeta_borrada.tarjeta = 77;
    tarjeta_borrada.gasto_id = 8;
    Deuda a_mano = prueba::deuda(13, 1200000, std::nullopt, 12);
    a_mano.cuotas_previas = 3;
    prueba::mostrar_deudas(app, {en_visa, tarjeta_borrada, a_mano});

    QTRY_VERIFY(prueba::tarjeta(&app, 10));
    // 900 in 3 installments is 300 each; the one payment of 300 covers the first, so this is
    // installment 2, with $6 of $9 left.
    QCOMPARE(textos_de(&app, 10),
             (QStringList{"Visa", q("Heladera · Desde lun 01/12"), q("Cuota 2 de 3 · $3 cada una"),
                          "Sin fecha de pago", "$6", "de $9", "Pagar", q("Pagado $3 · mar 16/12 · Efectivo (Ella)")}));
    // The dot takes the colour of the card account's owner, and Visa was added for Persona::Yo.
    QCOMPARE(prueba::tarjeta(&app, 10)->findChild<Punto*>()->color(), estilo::azul_yo);
    QVERIFY(textos_de(&app, 12).contains("?"));
    // Card 77 is not in the book, so the card shows "?" and a grey dot.
    QCOMPARE(prueba::tarjeta(&app, 12)->findChild<Punto*>()->color(), estilo::Rgb{0x8A8A8A});
    // A debt with no card shows no dot.
    QVERIFY(prueba::tarjeta(&app, 13)->findChild<Punto*>() == nullptr);
    // 1200000 in 12 installments is 100000 each; 3 previous ones leave 900000, shown as "$9.000".
    QVERIFY(textos_de(&app, 13).contains("$9.000"));
    QVERIFY(textos_de(&app, 13).contains("de $12.000"));

    // Debts of purchases go with their purchase; every payment row can be deleted.
    QVERIFY(!prueba::se_ve(&app, "borrar-Deuda(10)"));
    QVERIFY(prueba::se_ve(&app, "borrar-Pago(11)"));
    QVERIFY(prueba::se_ve(&app, "borrar-Deuda(13)"));
  }

  // Opening a payment puts the form inside that debt's card and hides the card's pay button.
  // Pressing pay on another card moves the form there and resets its amount, and cancel closes it.
  void pagar_abre_el_form_en_su_tarjeta_y_cancelar_lo_cierra() {
    Entorno e;
    TarveloApp& app = e.abrir();
    Deuda cuotas = prueba::deuda(1, 1000, prueba::dia_de_diciembre(20), 3);
    prueba::pagar(cuotas, 2, 434);  // the second installment is partly paid: 234 are due now
    Deuda otra = prueba::deuda(3, 5000, prueba::dia_de_diciembre(21));
    prueba::mostrar_deudas(app, {cuotas, otra});
    // These are set before opening, to check that opening clears the notice but keeps the pending
    // delete mark.
    app.poner_aviso(Aviso::Tipo::Error, "algo");
    app.por_borrar = Registro{Registro::Tipo::Deuda, 3};

    HALLAR(pagar1, Pulsable, &app, QStringLiteral("pagar-1"));
    prueba::pulsar(pagar1);
    QTRY_VERIFY(prueba::se_ve(&app, "confirmar-pago"));
    HALLAR(form, QWidget, &app, QStringLiteral("form-pago"));
    QVERIFY(prueba::tarjeta(&app, 1)->isAncestorOf(form));
    QVERIFY(!prueba::se_ve(&app, "pagar-1"));
    // The field starts at the amount due now, 234 cents, written with a decimal comma.
    QCOMPARE(app.form_deuda.campo_pago->text(), QStringLiteral("2,34"));
    QTRY_COMPARE(QApplication::focusWidget(), app.form_deuda.campo_pago);  // ready to type over it
    QCOMPARE(app.form_deuda.campo_pago->selectedText(), QStringLiteral("2,34"));
    QVERIFY(!app.aviso);
    QVERIFY(app.por_borrar);  // opening a form keeps the pending delete

    // The text is typed but not confirmed, so moving the form to debt 3 must drop it.
    app.form_deuda.campo_pago->setText(QStringLiteral("99"));
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "pagar-3"));
    QTRY_VERIFY(prueba::tarjeta(&app, 3) && prueba::tarjeta(&app, 3)->isAncestorOf(form));
    QTRY_VERIFY(prueba::se_ve(&app, "pagar-1"));
    // The field resets to debt 3's full 5000 cents, since nothing has been paid on it.
    QCOMPARE(app.form_deuda.campo_pago->text(), QStringLiteral("50"));

    // A notice set while the form is open must survive cancelling.
    app.poner_aviso(Aviso::Tipo::Info, "queda");
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "cancelar-pago"));
    QTRY_VERIFY(!prueba::se_ve(&app, "confirmar-pago"));
    QVERIFY(prueba::se_ve(&app, "pagar-3"));
    // Cancelling leaves the field's text as it was.
    QCOMPARE(app.form_deuda.campo_pago->text(), QStringLiteral("50"));
    QCOMPARE(app.aviso->texto, std::string("queda"));
  }

  // Settling a debt from outside the form hides the form but keeps form_deuda.pagando on that
  // debt. Deleting the card that held it doesn't destroy the form widget.
  void el_form_se_va_cuando_la_deuda_ya_no_esta_pendiente() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {prueba::deuda(1, 1000), prueba::deuda(3, 1000)});
    abrir_pago(app, 1);
    QTRY_VERIFY(prueba::se_ve(&app, "form-pago"));
    // Pays debt 1 in full directly in the book, without going through the form.
    prueba::pagar(app.libro.deudas[0], 2, 1000);
    app.refrescar();
    QTRY_VERIFY(!prueba::se_ve(&app, "form-pago"));
    QCOMPARE(app.form_deuda.pagando, std::optional<Id>(1));
    QCOMPARE(prueba::tarjetas_en_orden(&app, "deudas-saldadas"), std::vector<Id>{1});
    // Removes debt 1, whose card held the form, from the book.
    app.libro.deudas.erase(app.libro.deudas.begin());
    app.refrescar();
    QTRY_VERIFY(!prueba::tarjeta(&app, 1));
    QVERIFY(!prueba::se_ve(&app, "form-pago"));
    // The form survived the card that held it.
    abrir_pago(app, 3);
    QTRY_VERIFY(prueba::se_ve(&app, "confirmar-pago"));
  }

  void cerrar_el_form_con_el_foco_adentro_no_mueve_la_vista() {
    Entorno e;
    TarveloApp& app = e.abrir();
    Registros<Deuda> muchas;
    // Forty pending debts make the list taller than the view, so it can scroll.
    for (Id i = 1; i <= 40; ++i) muchas.push_back(prueba::deuda(i, 1000, prueba::dia_de_diciembre(20)));
    prueba::mostrar_deudas(app, muchas);
    HALLAR(area, QScrollArea, &app, QStringLiteral("deudas-scroll"));
    // Scrolls far enough for card 8 to be in view; QTRY then waits for its button.
    area->verticalScrollBar()->setValue(600);
    QTRY_VERIFY(prueba::se_ve(&app, "pagar-8"));
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "pagar-8"));
    QTRY_COMPARE(QApplication::focusWidget(), app.form_deuda.campo_pago);
    // The scroll position with the form open and focused, which both ways of closing must keep.
    const int donde = area->verticalScrollBar()->value();

    prueba::pulsar(prueba::buscar<Pulsable>(&app, "cancelar-pago"));
    QTRY_VERIFY(!prueba::se_ve(&app, "form-pago"));
    QCOMPARE(area->verticalScrollBar()->value(), donde);
    QVERIFY(prueba::se_ve(&app, "pagar-8"));

    prueba::pulsar(prueba::buscar<Pulsable>(&app, "pagar-8"));
    QTRY_COMPARE(QApplication::focusWidget(), app.form_deuda.campo_pago);
    // Return in the amount field confirms the prefilled full amount, 1000 cents, which settles the
    // debt.
    QTest::keyClick(app.form_deuda.campo_pago, Qt::Key_Return);
    QCOMPARE(app.aviso->texto, std::string("Pago anotado: $10. ¡Deuda saldada!"));
    QTRY_VERIFY(!prueba::se_ve(&app, "form-pago"));
    QCOMPARE(area->verticalScrollBar()->value(), donde);
    abrir_pago(app, 9);  // the form still works after the card that held it went to "Pagadas"
    QTRY_VERIFY(prueba::se_ve(&app, "confirmar-pago"));
  }

  // Each chooser marks the chip that matches the form's state. Changing the state and refreshing
  // moves the mark, and a state that no chip matches leaves that chooser unmarked or falls back as
  // shown.
  void los_elegidos_siguen_al_estado() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
    prueba::agregar_cuenta(app, 7, "Banco", TipoCuenta::Banco, Persona::Yo);
    prueba::mostrar_deudas(app, {prueba::deuda(10, 1000)});
    abrir_pago(app, 10);
    QTRY_VERIFY(prueba::se_ve(&app, "pago-1"));
    QVERIFY(elegido(&app, "pago-1"));
    QVERIFY(!prueba::se_ve(&app, "pago-3"));  // a card never pays
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "pago-7"));
    QTRY_VERIFY(elegido(&app, "pago-7"));
    QCOMPARE(app.form_deuda.sale_de, std::optional<Id>(7));
    QVERIFY(!elegido(&app, "pago-1"));
    app.form_deuda.sale_de = 3;  // a card: the first account that is not one pays
    app.refrescar();
    QVERIFY(elegido(&app, "pago-1"));

    // While entro_a is empty, "entra-None" is the chosen chip; card 3 gets no chip in this chooser
    // either.
    QVERIFY(elegido(&app, "entra-None"));
    QVERIFY(!prueba::se_ve(&app, "entra-Some(3)"));
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "entra-Some(7)"));
    QTRY_VERIFY(elegido(&app, "entra-Some(7)"));
    QCOMPARE(app.form_deuda.entro_a, std::optional<Id>(7));
    QVERIFY(!elegido(&app, "entra-None"));
    app.form_deuda.entro_a = 99;  // an account deleted since: no chip shows it
    app.refrescar();
    // When entro_a names no shown account, neither chip is marked.
    QVERIFY(!elegido(&app, "entra-Some(7)") && !elegido(&app, "entra-None"));

    // The mode: installments show their two fields and hide where the money went.
    QVERIFY(elegido(&app, "Un solo pago"));
    // The installment questions stay hidden in single-payment mode.
    QVERIFY(!prueba::se_lee(&app, q("¿Cuántas cuotas?")));
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "En cuotas"));
    QTRY_VERIFY(elegido(&app, "En cuotas"));
    QVERIFY(!elegido(&app, "Un solo pago"));
    QVERIFY(prueba::se_lee(&app, q("¿Cuántas cuotas?")));
    QVERIFY(prueba::se_lee(&app, q("¿Cuánto es cada una?")));
    QVERIFY(prueba::se_lee(&app, q("¿Cuándo vence esa cuota?")));
    // Installment mode removes the chips for where the money went.
    QVERIFY(!prueba::se_ve(&app, "entra-None"));
  }

  // The legend shows a hint until both the amount and the count read as valid, and then the total
  // of all installments.
  void la_leyenda_de_cuotas_sigue_lo_escrito() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::mostrar_deudas(app, {});
    const QString pista = q("Si recién empieza, la que pagan ahora es la 1. Si ya pagaron 3, es la 4.");
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "En cuotas"));
    QTRY_VERIFY(prueba::se_ve(&app, "leyenda-cuotas"));
    HALLAR(leyenda, QLabel, &app, QStringLiteral("leyenda-cuotas"));
    QTRY_COMPARE(leyenda->text(), pista);
    FormDeuda& f = app.form_deuda;
    f.campo_monto->setFocus();
    // "1.000" uses a dot as thousands separator, so 12 installments of $1.000 give $12.000.
    prueba::escribir(f.campo_monto, "1.000");
    f.campo_cuotas->setFocus();
    prueba::escribir(f.campo_cuotas, "12");
    QTRY_COMPARE(leyenda->text(), q("Total de las cuotas: $12.000"));
    // A negative count is not valid, so the legend goes back to the hint.
    f.campo_cuotas->setText("-12");
    QTRY_COMPARE(leyenda->text(), pista);
    // Switching modes keeps what was typed.
    prueba::pulsar(prueba::buscar<Pulsable>(&app, "Un solo pago"));
    // Single-payment mode hides the legend, and the amount preview reads the same typed amount.
    QTRY_VERIFY(!leyenda->isVisibleTo(&app));
    QCOMPARE(f.campo_monto->text(), QStringLiteral("1.000"));
    QVERIFY(prueba::se_lee(&app, "= $1.000"));
  }
};

QTEST_MAIN(DeudasPaginaTest)
#include "deudas_pagina_test.moc"
