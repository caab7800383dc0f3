// "Anotar" saving: a purchase typed and saved, its debts, refusals, the red-balance warning,
// editing and cancelling, and what stays on disk.
#include <QScrollArea>
#include <QScrollBar>

#include "almacen/documento.hpp"
#include "anotar_ayuda.hpp"
#include "modelo/movimientos.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"

using namespace tarvelo;
using prueba::Entorno;
using prueba::aviso;
using prueba::en_disco;
using prueba::enter;

namespace {

// The form counts as empty when each listed input is blank, only one row remains and no edit is
// open. Only row 0's amount is checked because a single row is required anyway.
bool form_vacio(const FormGasto& f) {
  for (QLineEdit* c : {f.campo_detalle, f.campo_lugar, f.renglones[0].campo_monto, f.campo_cuotas,
                       f.campo_quien_presto, f.campo_vence, f.campo_fecha, f.campo_hora}) {
    if (!c->text().isEmpty()) return false;
  }
  return f.renglones.size() == 1 && !f.editando;
}

// Whether the row of purchase `a` is listed above that of `b`.
bool arriba_de(QWidget* raiz, Id a, Id b) {
  // The rows are found through their edit buttons and compared by vertical position in raiz's
  // coordinates. If either row is not listed, the answer is false.
  QWidget* fa = prueba::buscar(raiz, QStringLiteral("editar-%1").arg(a));
  QWidget* fb = prueba::buscar(raiz, QStringLiteral("editar-%1").arg(b));
  return fa && fb && fa->mapTo(raiz, QPoint()).y() < fb->mapTo(raiz, QPoint()).y();
}

// A purchase of $50 + $25 and $100 borrowed from Juan in 3 installments, bought at 09:30:15
// two days ago, and before it a $1 purchase from today.
void cargar_compras(TarveloApp& app) {
  // Per the comment above, each part is an account and an amount in cents, and the last field is
  // the borrowed amount: here $1 from account 1 and nothing borrowed.
  Gasto pan{3, prueba::ahora_fijo, "Pan", "", {{1, 100}}, 0};
  // 9 × 3600 + 30 × 60 + 15 = 34215 seconds after midnight, that is 09:30:15.
  Gasto heladera{4, FechaHora{dias_despues(prueba::ahora_fijo.fecha, -2), 9 * 3600 + 30 * 60 + 15, 0},
                 "Heladera", "Frávega", {{1, 5000}, {2, 2500}}, 10000};
  // Debt 5 belongs to purchase 4; its date, reason and due date are then set to match that
  // purchase.
  Deuda d = prueba::deuda_de_gasto(5, 4, "Juan", 10000, 3);
  d.fecha = heladera.fecha;
  d.motivo = "Heladera";
  d.vence = Fecha{std::chrono::year{2026}, std::chrono::month{1}, std::chrono::day{10}};
  app.libro.gastos = {pan, heladera};
  app.libro.deudas = {d};
  // With ultimo_id at 5, the next saved record gets an id above every loaded one.
  app.libro.ultimo_id = 5;
}

}  // namespace

class AnotarGuardarTest : public QObject {
  Q_OBJECT
 private slots:
  void anotar_con_enter_guarda_lista_y_limpia() {
    Entorno e;
    TarveloApp& app = e.abrir();
    FormGasto& f = app.form_gasto;
    prueba::escribir(f.campo_detalle, "Super");
    // Focus is put on the amount first so that Enter is pressed where a user would be typing.
    f.renglones[0].campo_monto->setFocus();
    prueba::escribir(f.renglones[0].campo_monto, "1.500");
    QCOMPARE(app.focusWidget(), f.renglones[0].campo_monto);
    enter(f.renglones[0].campo_monto);
    QCOMPARE(aviso(app), QStringLiteral("Anotado: $1.500"));
    QCOMPARE(app.libro.gastos.size(), 1u);
    const Gasto& g = app.libro.gastos[0];
    QCOMPARE(g.detalle, std::string("Super"));
    QCOMPARE(g.fecha, prueba::ahora_fijo);
    // "1.500" is stored as 150000 cents taken from account 1.
    QCOMPARE(g.salio, (std::vector<Parte>{{1, 150000}}));
    QVERIFY(app.libro.deudas.empty());
    // The file on disk must match, byte for byte, what the current book writes, so the save
    // happened right after the purchase was noted.
    QCOMPARE(prueba::leer_archivo(e.ruta("datos.json")), en_disco(app));

    // The listed row shows the description, the date and time from the fixed clock, each source
    // with its amount, and the total.
    QTRY_COMPARE(prueba::fila_de(&app, g.id),
                 (QStringList{"Super", "mar 16/12 10:30", "Efectivo (Ella) $1.500", "$1.500"}));
    QVERIFY(!prueba::se_lee(&app, "Todavía no anotaste nada hoy."));
    QCOMPARE(prueba::buscar<QLabel>(&app, "total-hoy")->text(), QStringLiteral("$1.500"));
    HALLAR(banner, QLabel, &app, "aviso");
    QCOMPARE(banner->text(), QStringLiteral("Anotado: $1.500"));

    QVERIFY(form_vacio(f));
    // After saving, the single row goes back to the first row's source, which was account 1 here.
    QVERIFY(f.renglones[0].origen == Origen::de_cuenta(1));
    QCOMPARE(app.focusWidget(), f.campo_detalle);

    // The next purchase starts on the source of this one's first row.
    HALLAR(yo, Pulsable, &app, "fuente-0-Cuenta(2)");
    prueba::pulsar(yo);
    QTRY_VERIFY(f.renglones[0].origen == Origen::de_cuenta(2));
    prueba::escribir(f.campo_detalle, "Pan");
    prueba::escribir(f.renglones[0].campo_monto, "300");
    HALLAR(boton, Pulsable, &app, "anotar-gasto");
    prueba::pulsar(boton);
    QTRY_COMPARE(aviso(app), QStringLiteral("Anotado: $300"));
    QVERIFY(f.renglones[0].origen == Origen::de_cuenta(2));
    // Today's total is now 1500 + 300 = 1800.
    QTRY_COMPARE(prueba::buscar<QLabel>(&app, "total-hoy")->text(), QStringLiteral("$1.800"));
    // Same minute: book order, the earlier one above. Moved later, the edited one goes on top
    // and reads as saved.
    QVERIFY(arriba_de(&app, 3, 4));
    // Moving purchase 4 to 11:00 puts it after purchase 3 in time, so it lists first.
    editar_gasto(app, 4);
    f.campo_hora->setText("11:00");
    enter(f.campo_hora);
    QCOMPARE(aviso(app), QStringLiteral("Cambios guardados ($300)"));
    QTRY_VERIFY(arriba_de(&app, 4, 3));
    QCOMPARE(prueba::fila_de(&app, 4).value(1), QStringLiteral("mar 16/12 11:00"));

    // Closing and opening the window on the same folder lists them still.
    e.app.reset();
    TarveloApp& otra = e.abrir();
    QCOMPARE(prueba::fila_de(&otra, 3).value(0), QStringLiteral("Super"));
    QCOMPARE(prueba::fila_de(&otra, 4).value(0), QStringLiteral("Pan"));
  }

  void tarjeta_en_cuotas_y_plata_prestada() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    app.refrescar();
    FormGasto& f = app.form_gasto;
    HALLAR(visa, Pulsable, &app, "fuente-0-Cuenta(3)");
    prueba::pulsar(visa);
    QTRY_VERIFY(f.campo_cuotas->isVisibleTo(&app));
    prueba::escribir(f.campo_detalle, "Tele");
    prueba::escribir(f.renglones[0].campo_monto, "1500");
    prueba::escribir(f.campo_cuotas, "3");
    prueba::escribir(f.campo_quien_presto, "nadie");  // hidden for a card, and not read
    enter(f.campo_cuotas);
    // 1500 split over 3 installments is 500 each.
    QCOMPARE(aviso(app), QStringLiteral("Anotado: $1.500, en 3 cuotas de $500"));
    QCOMPARE(app.libro.deudas.size(), 1u);
    const Deuda& d = app.libro.deudas[0];
    QCOMPARE(d.acreedor, std::string("Visa"));
    // A card's debt records the card's id as well as its name as the creditor.
    QCOMPARE(d.tarjeta, std::optional<Id>(3));
    QCOMPARE(d.monto, Monto{150000});
    QCOMPARE(d.cuotas, 3u);
    // The debt points back to purchase 4, the one just saved.
    QCOMPARE(d.gasto_id, std::optional<Id>(4));
    QTRY_COMPARE(prueba::fila_de(&app, 4).value(2), QStringLiteral("Visa $1.500 · 3 cuotas"));
    QTRY_VERIFY(prueba::se_lee(&app, "Deben $1.500"));

    // Borrowed money asks who lent it, and refuses without a name.
    HALLAR(prestada, Pulsable, &app, "fuente-0-Prestada");
    prueba::pulsar(prestada);
    QTRY_VERIFY(f.campo_quien_presto->isVisibleTo(&app));
    prueba::escribir(f.campo_detalle, "Pizza");
    prueba::escribir(f.renglones[0].campo_monto, "500");
    enter(f.campo_detalle);
    // The refusal names the missing lender, and no second purchase is stored.
    QCOMPARE(aviso(app), QStringLiteral("Escribí quién te prestó la plata"));
    QCOMPARE(app.libro.gastos.size(), 1u);
    QCOMPARE(f.campo_detalle->text(), QStringLiteral("Pizza"));  // a refusal keeps the form
    prueba::escribir(f.campo_quien_presto, "Juan");
    enter(f.campo_quien_presto);
    QCOMPARE(aviso(app), QStringLiteral("Anotado: $500"));
    QCOMPARE(app.libro.deudas.back().acreedor, std::string("Juan"));
    // Purchase 6: ids 4 and 5 went to the card purchase and its debt.
    QTRY_COMPARE(prueba::fila_de(&app, 6).value(2), QStringLiteral("Prestada (Juan) $500"));
  }

  void un_monto_que_no_se_entiende_no_desarma_y_un_rechazo_si() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    app.refrescar();
    // One press on the delete button arms it. prueba::armado reports this through the button's
    // "clase" property.
    HALLAR(borrar, Pulsable, &app, "borrar-Gasto(3)");
    prueba::pulsar(borrar);
    QTRY_VERIFY(prueba::armado(borrar));
    FormGasto& f = app.form_gasto;
    prueba::escribir(f.campo_detalle, "Algo");
    prueba::escribir(f.renglones[0].campo_monto, "abc");
    enter(f.campo_detalle);
    // An amount that does not parse is reported but keeps the armed delete, while a refusal for a
    // missing description below disarms it.
    QCOMPARE(aviso(app), QStringLiteral("No entiendo el monto «abc»"));
    QTRY_VERIFY(prueba::se_lee(&app, "No entiendo el monto «abc»"));
    QVERIFY(app.por_borrar.has_value());
    QVERIFY(prueba::armado(borrar));

    f.campo_detalle->clear();
    f.renglones[0].campo_monto->setText("5");
    enter(f.campo_detalle);
    QCOMPARE(aviso(app), QStringLiteral("Escribí qué compraste"));
    QVERIFY(!app.por_borrar.has_value());
    QTRY_VERIFY(!prueba::armado(borrar));
    // Neither attempt saved anything: only the two loaded purchases remain.
    QCOMPARE(app.libro.gastos.size(), 2u);
  }

  void saldo_en_rojo_por_cada_fila_y_nunca_en_tarjeta() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
    QVERIFY(registrar_ingreso(app.libro, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, 10000, "").ok());
    app.refrescar();
    FormGasto& f = app.form_gasto;
    // Three extra rows make four. Rows 1 to 3 are then set to accounts 1, 2 and 3, and row 0 keeps
    // account 1.
    otra_parte(app);
    otra_parte(app);
    otra_parte(app);
    poner_de_donde(app, 1, Origen::de_cuenta(1));
    poner_de_donde(app, 2, Origen::de_cuenta(2));
    poner_de_donde(app, 3, Origen::de_cuenta(3));
    app.refrescar();
    // Ella's cash got $100 and spends 80 + 40; Yo's cash never got money; the card owes.
    const char* montos[] = {"80", "40", "5", "7"};
    for (std::size_t i = 0; i < 4; ++i) f.renglones[i].campo_monto->setText(montos[i]);
    f.campo_detalle->setText("Compras");
    enter(f.campo_detalle);
    QCOMPARE(aviso(app), QStringLiteral("Anotado: $132. Ojo, saldo en rojo (Efectivo (Ella): -$20)"
                                        ". Ojo, saldo en rojo (Efectivo (Ella): -$20)"));
    QTRY_VERIFY(prueba::se_lee(&app, "Ella: -$20"));
  }

  void editar_carga_el_form_y_guardar_conserva_lugar_e_id() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    // A pending delete and a notice are set first, to show that starting an edit clears both.
    app.por_borrar = Registro{Registro::Tipo::Gasto, 3};
    app.poner_aviso(Aviso::Tipo::Info, "Anotado: $1");
    prueba::ir(app, Pantalla::Resumen);
    // The purchase of two days ago is not listed today: start the edit as its row would.
    editar_gasto(app, 4);
    QCOMPARE(app.pantalla, Pantalla::Anotar);
    QVERIFY(!app.aviso && !app.por_borrar);
    const FormGasto& f = app.form_gasto;
    QCOMPARE(f.editando, std::optional<Id>(4));
    // Three rows: the two parts and the borrowed amount as a third row.
    QCOMPARE(f.renglones.size(), 3u);
    QVERIFY(f.renglones[0].origen == Origen::de_cuenta(1));
    QVERIFY(f.renglones[1].origen == Origen::de_cuenta(2));
    QVERIFY(f.renglones[2].origen == Origen::prestada());
    QStringList escritos;
    for (QLineEdit* c : {f.renglones[0].campo_monto, f.renglones[1].campo_monto, f.renglones[2].campo_monto,
                         f.campo_detalle, f.campo_lugar, f.campo_quien_presto, f.campo_cuotas, f.campo_vence,
                         f.campo_fecha, f.campo_hora}) {
      escritos << c->text();
    }
    // Amounts show without cents when they are whole (5000 cents reads "50"), and the time shows
    // without its seconds.
    QCOMPARE(escritos, (QStringList{"50", "25", "100", "Heladera", "Frávega", "Juan", "3", "10/01/2026",
                                    "14/12/2025", "09:30"}));
    app.refrescar();
    HALLAR(guardar, Pulsable, &app, "anotar-gasto");
    QCOMPARE(guardar->texto(), QStringLiteral("Guardar cambios"));
    QVERIFY(prueba::se_ve(&app, "cancelar-edicion"));
    QVERIFY(prueba::se_ve(&app, "fuente-2-Prestada"));
    QCOMPARE(app.focusWidget(), f.campo_detalle);

    f.campo_detalle->setText("Heladera nueva");
    f.campo_hora->clear();  // an empty time keeps the stored one, seconds included
    prueba::pulsar(guardar);
    // 50 + 25 + 100 = 175. The 100 borrowed over 3 installments is 33.33…, shown rounded up to the
    // cent as $33,34.
    QCOMPARE(aviso(app), QStringLiteral("Cambios guardados ($175), en 3 cuotas de $33,34"));
    QCOMPARE(app.libro.gastos.size(), 2u);
    // The edited purchase keeps its place in the book and its id.
    const Gasto& g = app.libro.gastos[1];
    QCOMPARE(g.id, Id{4});
    QCOMPARE(g.detalle, std::string("Heladera nueva"));
    QCOMPARE(g.fecha.segundo, 9u * 3600 + 30 * 60 + 15);
    // The linked debt keeps its id too instead of being replaced.
    QCOMPARE(app.libro.deudas[0].id, Id{5});
    QCOMPARE(prueba::leer_archivo(e.ruta("datos.json")), en_disco(app));
    QVERIFY(form_vacio(f));
    QTRY_COMPARE(guardar->texto(), QStringLiteral("Anotar gasto"));
    QVERIFY(!prueba::se_ve(&app, "cancelar-edicion"));
  }

  // The pencil of a row far below the form scrolls the page up to it: the description that
  // takes the typing is in sight.
  void editar_una_fila_de_abajo_trae_el_form() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    // Purchases 3 to 42 are timed id minutes after midnight, so 3 is the oldest and is listed
    // last.
    for (Id id = 3; id < 43; ++id) {
      app.libro.gastos.push_back(Gasto{id, FechaHora{prueba::ahora_fijo.fecha, static_cast<std::uint32_t>(id * 60), 0},
                                       "Compra " + std::to_string(id), "", {{1, 100}}, 0});
    }
    app.libro.ultimo_id = 42;
    app.refrescar();
    HALLAR(scroll, QScrollArea, &app, "anotar-scroll");
    HALLAR(editar, Pulsable, &app, "editar-3");  // the oldest, listed last
    QScrollBar* barra = scroll->verticalScrollBar();
    // The comma operator scrolls to the bottom on every retry before checking, since the bar's
    // maximum can grow while the layout settles.
    QTRY_VERIFY((barra->setValue(barra->maximum()), !editar->visibleRegion().isEmpty()));
    // Before the click the description field is scrolled out of sight.
    QVERIFY(app.form_gasto.campo_detalle->visibleRegion().isEmpty());
    prueba::pulsar(editar);
    QCOMPARE(app.form_gasto.editando, std::optional<Id>(3));
    QTRY_VERIFY(!app.form_gasto.campo_detalle->visibleRegion().isEmpty());
    QCOMPARE(app.focusWidget(), app.form_gasto.campo_detalle);
  }

  void cancelar_la_edicion() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    app.refrescar();
    HALLAR(editar, Pulsable, &app, "editar-3");
    prueba::pulsar(editar);
    QTRY_VERIFY(prueba::se_ve(&app, "cancelar-edicion"));
    QCOMPARE(app.form_gasto.campo_detalle->text(), QStringLiteral("Pan"));
    // "Cancelar" stands left of the main button; the listed row waits for the save.
    HALLAR(principal, Pulsable, &app, "anotar-gasto");
    HALLAR(cancelar_antes, Pulsable, &app, "cancelar-edicion");
    QVERIFY(cancelar_antes->mapTo(&app, QPoint()).x() < principal->mapTo(&app, QPoint()).x());
    prueba::escribir(app.form_gasto.campo_detalle, " integral");
    app.refrescar();
    // The listed row still shows the stored description, because typing in the form does not
    // change the book before a save.
    QCOMPARE(prueba::fila_de(&app, 3).value(0), QStringLiteral("Pan"));
    app.por_borrar = Registro{Registro::Tipo::Gasto, 4};
    app.poner_aviso(Aviso::Tipo::Error, "No entiendo el monto «x»");
    HALLAR(cancelar, Pulsable, &app, "cancelar-edicion");
    prueba::pulsar(cancelar);
    QVERIFY(form_vacio(app.form_gasto));
    QVERIFY(!app.aviso);
    // Cancelling empties the form and drops the notice but leaves the pending delete, unlike
    // starting an edit, which clears both.
    QVERIFY(app.por_borrar.has_value());
    QTRY_VERIFY(!prueba::se_ve(&app, "cancelar-edicion"));
    QVERIFY(app.libro.gastos[0].detalle == "Pan");
  }

  // A card's debt names the card, not a lender; one installment and no due date leave
  // their inputs empty.
  void editar_una_compra_con_tarjeta() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    // 150000 cents in a single installment.
    Deuda d = prueba::deuda_de_gasto(5, 4, "Visa", 150000, 1);
    d.tarjeta = 3;
    app.libro.gastos = {Gasto{4, prueba::ahora_fijo, "Tele", "", {{3, 150000}}, 0}};
    app.libro.deudas = {d};
    app.libro.ultimo_id = 5;
    editar_gasto(app, 4);
    const FormGasto& f = app.form_gasto;
    QVERIFY(f.renglones[0].origen == Origen::de_cuenta(3));
    // 150000 cents loads as "1.500", with the dot as thousands separator.
    QCOMPARE(f.renglones[0].campo_monto->text(), QStringLiteral("1.500"));
    QCOMPARE(f.campo_quien_presto->text(), QString());
    QCOMPARE(f.campo_cuotas->text(), QString());
    QCOMPARE(f.campo_vence->text(), QString());
  }

  // A stored date outside the years that can be typed loads as text that does not read back:
  // saving reports it until the date is emptied, which keeps the stored one.
  void editar_una_compra_de_un_anio_que_no_se_escribe() {
    Entorno e;
    TarveloApp& app = e.abrir();
    const FechaHora vieja{Fecha{std::chrono::year{1999}, std::chrono::month{3}, std::chrono::day{5}}, 8 * 3600, 0};
    app.libro.gastos = {Gasto{3, vieja, "Radio", "", {{1, 100}}, 0}};
    app.libro.ultimo_id = 3;
    editar_gasto(app, 3);
    QCOMPARE(app.form_gasto.campo_fecha->text(), QStringLiteral("05/03/1999"));
    anotar_gasto(app);
    // The loaded date text fails to parse, so the save is refused and the edit stays open.
    QCOMPARE(aviso(app), QStringLiteral("No entiendo la fecha «05/03/1999». Usá día/mes"));
    QCOMPARE(app.form_gasto.editando, std::optional<Id>(3));
    app.form_gasto.campo_fecha->clear();
    anotar_gasto(app);
    QCOMPARE(aviso(app), QStringLiteral("Cambios guardados ($1)"));
    // With the date field empty, the stored date and time are kept unchanged.
    QCOMPARE(app.libro.gastos[0].fecha, vieja);
  }

  void editar_una_compra_sin_partes_ni_prestado() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.cuentas[0].tipo = TipoCuenta::Tarjeta;  // the first account that is not a card is 2
    app.libro.gastos = {Gasto{3, prueba::ahora_fijo, "Raro", "", {}, 0}};
    app.libro.ultimo_id = 3;
    editar_gasto(app, 3);
    QCOMPARE(app.form_gasto.renglones.size(), 1u);
    // With no parts and nothing borrowed, the form gets one empty row on the first account that is
    // not a card.
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(2));
    QVERIFY(app.form_gasto.renglones[0].campo_monto->text().isEmpty());
    // A purchase that is not in the book changes nothing.
    app.form_gasto.campo_detalle->setText("otra cosa");
    // Id 99 is not in the book, so the open edit and the typed description stay as they were.
    editar_gasto(app, 99);
    QCOMPARE(app.form_gasto.editando, std::optional<Id>(3));
    QCOMPARE(app.form_gasto.campo_detalle->text(), QStringLiteral("otra cosa"));
  }
};

// Each private slot runs as a separate test, so every test builds its own Entorno and app.
QTEST_MAIN(AnotarGuardarTest)
#include "anotar_guardar_test.moc"
