// The forms of "Plata" at work: incomes, transfers, cash counts and the account form, with
// their statuses, what they empty and keep, and what reaches the file.
#include "almacen/documento.hpp"
#include "modelo/cuentas.hpp"
#include "plata_ayuda.hpp"
#include "ui/plata/plata_acciones.hpp"

using namespace tarvelo;
using prueba::Entorno;
using prueba::aviso;
using prueba::en_disco;

namespace {

// Arms the delete of a record, as the first press on its button does.
void armar(TarveloApp& app, Registro r) {
  // Setting `por_borrar` alone does not redraw the page, so `refrescar` runs to show the armed
  // delete, as a real first press would.
  app.por_borrar = r;
  app.refrescar();
}

}  // namespace

// Drives each form of the "Plata" page through widgets and presses, then checks the status text,
// the book, what is written to `datos.json` and the rows that are drawn.
class PlataAccionesTest : public QObject {
  Q_OBJECT
 private slots:
  // A saved income must clear the fields a new entry retypes and keep the account and kind that
  // were chosen.
  void anotar_ingreso_y_lo_que_queda() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    FormPlata& f = app.form_plata;
    // "ingreso-2" picks account 2, shown as "Efectivo (Yo)", as the destination, and "Otro
    // ingreso" picks the kind.
    prueba::pulsar(&app, "ingreso-2");
    prueba::pulsar(&app, "Otro ingreso");
    QTRY_VERIFY(prueba::elegido(&app, "Otro ingreso"));
    // Amounts use a dot for thousands and are kept in hundredths: "1.500" becomes 1500 pesos,
    // stored as `Monto{150000}`.
    prueba::escribir(f.campo_monto_ingreso, "1.500");
    // The note is trimmed before it is saved, so "  aguinaldo " is stored as "aguinaldo".
    prueba::escribir(f.campo_nota, "  aguinaldo ");
    // Enter in the last field submits the form, just as the "anotar-ingreso" button does.
    prueba::enter(f.campo_nota);
    QCOMPARE(aviso(app), QStringLiteral("Anotado: $1.500 (Efectivo (Yo))"));
    QCOMPARE(app.libro.ingresos.size(), 1u);
    const Ingreso& i = app.libro.ingresos[0];
    QCOMPARE(i.cuenta, Id{2});
    QCOMPARE(i.tipo, TipoIngreso::Otro);
    QCOMPARE(i.monto, Monto{150000});
    QCOMPARE(i.nota, std::string("aguinaldo"));
    QCOMPARE(i.fecha, prueba::ahora_fijo);  // no date: today, now
    // The file on disk equals what the app would write for the book now, which shows the income
    // was saved and not only shown.
    QCOMPARE(prueba::leer_archivo(e.ruta("datos.json")), en_disco(app));
    // The amount, note and date fields are emptied, while account 2 and the "Otro" kind stay
    // chosen for the next entry.
    for (QLineEdit* c : {f.campo_monto_ingreso, f.campo_nota, f.campo_fecha_ingreso}) QVERIFY(c->text().isEmpty());
    QCOMPARE(f.cuenta_ingreso, std::optional<Id>(2));
    QCOMPARE(f.tipo_ingreso_form, TipoIngreso::Otro);
    // The row shows the kind and note joined by " · ", then the weekday and date with the account,
    // then the amount.
    QTRY_COMPARE(prueba::fila_con(&app, QStringLiteral("borrar-Ingreso(%1)").arg(i.id)),
                 (QStringList{"Otro ingreso · aguinaldo", "mar 16/12 · Efectivo (Yo)", "$1.500"}));
    QTRY_COMPARE(prueba::buscar<QLabel>(&app, "total-Yo")->text(), QStringLiteral("$1.500"));

    // A typed day and month: that day of this year, at the current time of day.
    prueba::escribir(f.campo_monto_ingreso, "10");
    prueba::escribir(f.campo_fecha_ingreso, "5/3");
    prueba::pulsar(&app, "anotar-ingreso");
    // The press goes through the event loop, so the test waits for the second income to appear.
    QTRY_COMPARE(app.libro.ingresos.size(), 2u);
    QCOMPARE(app.libro.ingresos[1].fecha,
             (FechaHora{Fecha{std::chrono::year{2025}, std::chrono::month{3}, std::chrono::day{5}},
                        prueba::ahora_fijo.segundo, 0}));
    // The note field was emptied by the first save, so this income has no note.
    QCOMPARE(app.libro.ingresos[1].nota, std::string());
  }

  // Refusals: by the rule (the pending delete goes) or by the reader (it stays).
  void ingreso_rechazado() {
    // An amount or date that cannot be read leaves the pending delete in place, while a missing
    // amount clears it and adds nothing.
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    FormPlata& f = app.form_plata;
    // Gasto 99 is not in the book; it only gives `por_borrar` a value to watch.
    const Registro otro{Registro::Tipo::Gasto, 99};
    armar(app, otro);
    // "diez" is not a number: the status quotes it back, and the armed delete survives.
    prueba::escribir(f.campo_monto_ingreso, "diez");
    prueba::enter(f.campo_monto_ingreso);
    QCOMPARE(aviso(app), QStringLiteral("No entiendo el monto «diez»"));
    QCOMPARE(app.por_borrar, std::optional<Registro>(otro));
    f.campo_monto_ingreso->setText("10");
    // Day 32 cannot be read as a date, so it is refused with an error status and the pending
    // delete is kept.
    f.campo_fecha_ingreso->setText("32/1");
    prueba::enter(f.campo_fecha_ingreso);
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    QCOMPARE(app.por_borrar, std::optional<Registro>(otro));
    // With both fields empty, the refusal is about the missing amount, which disarms the delete
    // and leaves the book with no incomes.
    f.campo_monto_ingreso->clear();
    f.campo_fecha_ingreso->clear();
    prueba::enter(f.campo_monto_ingreso);
    QCOMPARE(aviso(app), QStringLiteral("Poné cuánta plata entró"));
    QVERIFY(!app.por_borrar);
    QVERIFY(app.libro.ingresos.empty());
  }

  // Transfers are refused without an amount. By default they go from account 1 to account 2, and a
  // destination equal to the source is refused.
  void pasar_plata() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    FormPlata& f = app.form_plata;
    // Enter on an empty amount field is refused before any account is looked at.
    prueba::enter(f.campo_monto_pase);
    QCOMPARE(aviso(app), QStringLiteral("Poné cuánta plata pasaste"));
    prueba::escribir(f.campo_monto_pase, "250");
    // Nothing is chosen by hand, so the source is account 1, "Efectivo (Ella)", and the
    // destination is the first other account, 2.
    prueba::pulsar(&app, "pasar");
    QTRY_COMPARE(aviso(app), QStringLiteral("Pasaste $250 de Efectivo (Ella) a Efectivo (Yo)"));
    QCOMPARE(app.libro.pases.size(), 1u);
    QCOMPARE(app.libro.pases[0].de, Id{1});
    QCOMPARE(app.libro.pases[0].a, Id{2});
    QCOMPARE(app.libro.pases[0].fecha, prueba::ahora_fijo);
    QVERIFY(f.campo_monto_pase->text().isEmpty());
    QTRY_COMPARE(prueba::fila_con(&app, QStringLiteral("borrar-Pase(%1)").arg(app.libro.pases[0].id)),
                 (QStringList{"Pase", "mar 16/12 · Efectivo (Ella) → Efectivo (Yo)", "$250"}));

    // The destination chosen equal to the source is refused by the rule.
    prueba::pulsar(&app, "pase-a-1");
    QTRY_VERIFY(prueba::elegido(&app, "pase-a-1"));
    prueba::escribir(f.campo_monto_pase, "5");
    prueba::enter(f.campo_monto_pase);
    QCOMPARE(aviso(app), QStringLiteral("Elegí dos cuentas distintas"));
    // After this refusal the typed "5" stays in the field, so only the account has to be changed.
    QCOMPARE(f.campo_monto_pase->text(), QStringLiteral("5"));
    QCOMPARE(app.libro.pases.size(), 1u);
  }

  // A count compares the typed amount with the account's balance; the first count on an account
  // records an opening balance instead.
  void contar_plata() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    FormPlata& f = app.form_plata;
    const Registro otro{Registro::Tipo::Gasto, 99};
    armar(app, otro);
    // An empty count is refused, and the pending delete stays armed.
    prueba::enter(f.campo_contado);
    QCOMPARE(aviso(app), QStringLiteral("Escribí cuánta plata hay"));
    QCOMPARE(app.por_borrar, std::optional<Registro>(otro));
    // Typing "0" reports that the count matches, disarms the delete and empties the field.
    f.campo_contado->setText("0");
    prueba::enter(f.campo_contado);
    QCOMPARE(aviso(app), QStringLiteral("Cuadra justo, no falta nada"));
    QVERIFY(!app.por_borrar);
    QVERIFY(f.campo_contado->text().isEmpty());

    // Account 2 has received nothing yet, so a count of 500 is stored as an income of kind
    // `SaldoInicial`, not as an adjustment.
    prueba::pulsar(&app, "contar-2");
    prueba::escribir(f.campo_contado, "500");
    prueba::pulsar(&app, "contar-plata");
    QTRY_COMPARE(aviso(app), QStringLiteral("Saldo inicial anotado: ahora hay $500"));
    QCOMPARE(app.libro.ingresos.size(), 1u);
    QCOMPARE(app.libro.ingresos[0].cuenta, Id{2});
    QCOMPARE(app.libro.ingresos[0].tipo, TipoIngreso::SaldoInicial);
    QCOMPARE(f.cuenta_contar, std::optional<Id>(2));
    // The balance is now 500, and 450 is counted: 50 pesos are missing, recorded as an adjustment
    // shown as "Plata perdida" for -$50.
    prueba::escribir(f.campo_contado, "450");
    prueba::enter(f.campo_contado);
    QCOMPARE(aviso(app), QStringLiteral("Faltan $50: quedó como plata perdida"));
    QTRY_COMPARE(prueba::fila_con(&app, QStringLiteral("borrar-Ajuste(%1)").arg(app.libro.ajustes.at(0).id)),
                 (QStringList{"Plata perdida", "mar 16/12 · Efectivo (Yo)", "-$50"}));
  }

  // Opens the new-account form, checks its defaults, and saves a card for Ella with a trimmed
  // name.
  void agregar_una_cuenta() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    FormPlata& f = app.form_plata;
    // The window must be active for `focusWidget` to report the name field.
    app.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app));
    // A status is set first so the test can check that opening the form clears it.
    app.poner_aviso(Aviso::Tipo::Info, "antes");
    prueba::pulsar(&app, "agregar-cuenta");
    QTRY_VERIFY(prueba::se_ve(&app, "guardar-cuenta"));
    QVERIFY(!prueba::se_ve(&app, "agregar-cuenta"));
    QVERIFY(!app.aviso);
    QTRY_COMPARE(app.focusWidget(), f.campo_nombre_cuenta);
    QVERIFY(prueba::se_lee(&app, "Nueva cuenta"));
    // A new account starts as Yo's and as a "Billetera virtual", and it has no delete button
    // because it has no id yet.
    QVERIFY(prueba::elegido(&app, "dueno-Yo"));
    QVERIFY(prueba::elegido(&app, "Billetera virtual"));
    QVERIFY(!prueba::se_ve(&app, "borrar-Cuenta(0)"));

    prueba::pulsar(&app, "dueno-Ella");
    prueba::pulsar(&app, "Tarjeta de crédito");
    QTRY_VERIFY(prueba::elegido(&app, "Tarjeta de crédito"));
    QVERIFY(prueba::elegido(&app, "dueno-Ella"));
    QVERIFY(!prueba::elegido(&app, "dueno-Yo"));
    // Choosing the card kind shows this explanatory line.
    QVERIFY(prueba::se_lee(&app, "Lo que se compre con la tarjeta queda en Deudas, en las cuotas que elijan."));
    f.campo_nombre_cuenta->setFocus();  // back in the name after the clicks on the choices
    // Leading and trailing spaces are trimmed, and the account is saved as "Visa Oro".
    prueba::escribir(f.campo_nombre_cuenta, "  Visa Oro ");
    prueba::enter(f.campo_nombre_cuenta);
    QCOMPARE(aviso(app), QStringLiteral("Cuenta agregada: Visa Oro"));
    const Cuenta& c = app.libro.cuentas.back();
    QCOMPARE(c.nombre, std::string("Visa Oro"));
    QCOMPARE(c.tipo, TipoCuenta::Tarjeta);
    QCOMPARE(c.dueno, Persona::Ella);
    QVERIFY(!f.form_cuenta_abierto);
    QVERIFY(f.campo_nombre_cuenta->text().isEmpty());
    QCOMPARE(f.tipo_cuenta_form, TipoCuenta::Tarjeta);  // kept until the form opens again
    QTRY_VERIFY(prueba::se_ve(&app, "agregar-cuenta"));
    // The focus does not fall to the next input down the page, which would scroll away from the status.
    QVERIFY(QApplication::focusWidget() != f.campo_monto_ingreso);
    // The account's row shows its name, its kind in lower case and, for a card, its debt figure.
    QCOMPARE(prueba::fila_de_cuenta(&app, c.id),
             (QStringList{"Visa Oro", "tarjeta", "Sin deuda"}));
    // The new card gets no "ingreso-<id>" chip, so it is not offered as a destination for incomes.
    QVERIFY(!prueba::se_ve(&app, QStringLiteral("ingreso-%1").arg(c.id)));
  }

  // Covers editing through the pencil, cancelling, an empty name, and deleting the account that
  // the open form shows.
  void cambiar_cancelar_y_rechazos() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    FormPlata& f = app.form_plata;
    // The account is added straight to the book, and `ultimo_id` is raised to 3 so later ids do
    // not clash; `refrescar` then draws its row.
    app.libro.cuentas.push_back({3, "Banco", TipoCuenta::Banco, Persona::Ella});
    app.libro.ultimo_id = 3;
    app.poner_aviso(Aviso::Tipo::Info, "antes");
    app.refrescar();
    // The pencil "cuenta-3" opens the form in edit mode, filled from account 3, and clears the
    // status.
    prueba::pulsar(&app, "cuenta-3");
    QTRY_VERIFY(prueba::se_lee(&app, "Cambiar cuenta"));
    QCOMPARE(f.campo_nombre_cuenta->text(), QStringLiteral("Banco"));
    QVERIFY(prueba::elegido(&app, "Banco"));
    QVERIFY(prueba::elegido(&app, "dueno-Ella"));
    QVERIFY(!app.aviso);

    // "Cancelar" keeps the status.
    app.poner_aviso(Aviso::Tipo::Info, "sigue");
    // Cancelling closes the form and brings back "agregar-cuenta", leaving the status untouched.
    prueba::pulsar(&app, "cancelar-cuenta");
    QTRY_VERIFY(prueba::se_ve(&app, "agregar-cuenta"));
    QCOMPARE(aviso(app), QStringLiteral("sigue"));

    // A refused save keeps the form as typed and disarms the pending delete.
    prueba::pulsar(&app, "cuenta-3");
    QTRY_VERIFY(prueba::se_ve(&app, "borrar-Cuenta(3)"));
    armar(app, Registro{Registro::Tipo::Cuenta, 3});
    // A name made only of spaces trims to nothing and is refused. The form stays open with the
    // spaces as typed, and the delete is disarmed.
    f.campo_nombre_cuenta->setText("   ");
    prueba::pulsar(&app, "guardar-cuenta");
    QTRY_COMPARE(aviso(app), QStringLiteral("Ponele un nombre a la cuenta"));
    QVERIFY(!app.por_borrar);
    QVERIFY(f.form_cuenta_abierto);
    QCOMPARE(f.campo_nombre_cuenta->text(), QStringLiteral("   "));

    // The edit replaces the name of the third account in the book, which is account 3, and closes
    // the form.
    f.campo_nombre_cuenta->setText("Galicia");
    prueba::enter(f.campo_nombre_cuenta);
    QCOMPARE(aviso(app), QStringLiteral("Cuenta guardada"));
    QCOMPARE(app.libro.cuentas[2].nombre, std::string("Galicia"));
    QVERIFY(!f.form_cuenta_abierto);

    // Deleting the account the form shows closes the form, and a purchase row that took from it
    // takes from the default account.
    app.form_gasto.renglones[0].origen = Origen::de_cuenta(3);
    prueba::pulsar(&app, "cuenta-3");
    QTRY_VERIFY(prueba::se_ve(&app, "borrar-Cuenta(3)"));
    // The first press arms the delete and the second one carries it out.
    prueba::pulsar(&app, "borrar-Cuenta(3)");
    QTRY_COMPARE(app.por_borrar, std::optional<Registro>(Registro{Registro::Tipo::Cuenta, 3}));
    prueba::pulsar(&app, "borrar-Cuenta(3)");
    QTRY_COMPARE(aviso(app), QStringLiteral("Borrado"));
    QVERIFY(!f.form_cuenta_abierto);
    // Once the form is closed by the delete, it is back in new-account mode.
    QCOMPARE(f.modo_cuenta, ModoCuenta::Nueva);
    // The purchase row now takes from whatever `cuenta_por_defecto` picks in the book without
    // account 3.
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(cuenta_por_defecto(app.libro)));
    QTRY_VERIFY(prueba::se_ve(&app, "agregar-cuenta"));
    QVERIFY(!prueba::se_ve(&app, "cuenta-3"));
  }
};

QTEST_MAIN(PlataAccionesTest)
#include "plata_acciones_test.moc"
