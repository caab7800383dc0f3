// The status banner and the two-step delete.
#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "ayuda.hpp"
#include "comun/registros_de_prueba.hpp"
#include "modelo/borrar.hpp"
#include "plata/plata_ayuda.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/aviso.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/foco.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

constexpr Registro gasto_3{Registro::Tipo::Gasto, 3};
constexpr Registro gasto_4{Registro::Tipo::Gasto, 4};

// Purchases 3 and 4 on the new book; purchase 5 owes a debt (6) that has a payment.
void cargar_compras(TarveloApp& app) {
  app.libro.gastos = {gasto(3, prueba::ahora_fijo, {{1, 100}}, "pan"), gasto(4, prueba::ahora_fijo, {{1, 200}}, "pan"),
                      gasto(5, prueba::ahora_fijo, {{1, 300}}, "pan")};
  Deuda d;
  d.id = 6;
  d.fecha = prueba::ahora_fijo;
  d.acreedor = "Juan";
  d.monto = 300;
  d.gasto_id = 5;
  d.pagos = {Pago{7, prueba::ahora_fijo, 100, 1}};
  app.libro.deudas = {d};
  app.libro.ultimo_id = 7;
}

bool armado(Pulsable* b) { return b->rotulo->isVisibleTo(b) && b->property("clase") == "secundario"; }

// Counts the times a widget is shown and hidden: a banner shown afresh is what AT-SPI screen
// readers hear (Qt's offscreen platform carries no accessibility events to look at).
struct Apariciones : QObject {
  int mostrado = 0;
  int ocultado = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++mostrado;
    if (e->type() == QEvent::Hide) ++ocultado;
    return false;
  }
};

// The input lowest on the page, where a user works far below the banner.
QLineEdit* campo_mas_abajo(QScrollArea* scroll) {
  QLineEdit* abajo = nullptr;
  for (QLineEdit* c : scroll->widget()->findChildren<QLineEdit*>()) {
    if (c->isVisible() && (!abajo || c->mapTo(scroll->widget(), QPoint()).y() > abajo->mapTo(scroll->widget(), QPoint()).y())) {
      abajo = c;
    }
  }
  return abajo;
}

Resultado<std::string> negativa(Libro&) { return Rechazo{"Elegí dos cuentas distintas"}; }

}  // namespace

class AvisoTest : public QObject {
  Q_OBJECT
 private slots:
  void el_banner_sigue_al_estado() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ir(app, Pantalla::Ajustes);
    QVERIFY(!prueba::se_ve(&app, "aviso"));
    app.poner_aviso(Aviso::Tipo::Error, "No se pudo guardar: disco lleno");
    app.refrescar();
    HALLAR(banner, QLabel, &app, "aviso");
    QCOMPARE(banner->text(), QStringLiteral("No se pudo guardar: disco lleno"));
    QCOMPARE(banner->property("tipo").toString(), QStringLiteral("error"));
    QVERIFY(prueba::pinta_color(banner, QColor(0x13, 0x10, 0x24)));
    app.poner_aviso(Aviso::Tipo::Info, "Borrado");
    app.refrescar();
    QCOMPARE(banner->property("tipo").toString(), QStringLiteral("info"));
    QVERIFY(prueba::pinta_color(banner, QColor(0x16, 0x1F, 0x0E)));
    QVERIFY(prueba::pinta_color(banner, QColor(0xA8, 0xE7, 0x6E)));
  }

  // A refusal of an action low on the page, the banner above out of view: the focus stays where
  // the user works and in view, the banner comes into view with it only when both fit, and
  // screen readers hear it each time it is given.
  void un_aviso_nuevo_se_trae_a_la_vista_y_se_anuncia() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::plata_en_la_ventana_minima(app);  // the page switch has given the focus its place
    HALLAR(scroll, QScrollArea, &app, "plata-scroll");
    QScrollBar* barra = scroll->verticalScrollBar();
    QLineEdit* abajo = campo_mas_abajo(scroll);
    QVERIFY(abajo);
    abajo->setFocus();
    QCoreApplication::processEvents();  // the page laid out at its size
    QVERIFY(barra->maximum() > 0);
    barra->setValue(barra->maximum());
    QTRY_VERIFY(abajo->hasFocus());
    auto* banner = scroll->findChild<QLabel*>(QStringLiteral("aviso"));
    QVERIFY(banner && !banner->isVisible());
    Apariciones apariciones;
    banner->installEventFilter(&apariciones);
    // Both cannot be seen at once: the banner's top to the field's bottom is taller than the view.
    const int juntos = abajo->mapTo(scroll->widget(), QPoint(0, abajo->height())).y() -
                       banner->mapTo(scroll->widget(), QPoint()).y();
    QVERIFY(juntos > scroll->viewport()->height());

    app.aplicar(negativa);
    QTRY_COMPARE(apariciones.mostrado, 1);
    for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
    QVERIFY(abajo->hasFocus());
    QVERIFY(a_la_vista(abajo));
    QVERIFY(!a_la_vista(banner));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(banner);
    QCOMPARE(i->role(), QAccessible::Notification);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Elegí dos cuentas distintas"));

    // The same refusal from the field just under the banner, scrolled to the view's top edge:
    // both fit, so both are seen; the banner shown afresh (hidden, then shown) for readers
    // that hear a notification appear.
    QLineEdit* cerca = app.form_plata.campo_monto_ingreso;
    cerca->setFocus();
    barra->setValue(cerca->mapTo(scroll->widget(), QPoint()).y());
    QVERIFY(!a_la_vista(banner));
    app.aplicar(negativa);
    QTRY_VERIFY(a_la_vista(banner));
    QVERIFY(cerca->hasFocus());
    QVERIFY(a_la_vista(cerca));
    QCOMPARE(apariciones.ocultado, 1);
    QCOMPARE(apariciones.mostrado, 2);

    // A refresh that keeps the status (arming a delete) says nothing and scrolls nothing.
    barra->setValue(barra->maximum());
    app.marcar_para_borrar(gasto_3);
    app.refrescar();
    prueba::asentar();
    QCOMPARE(barra->value(), barra->maximum());
    QCOMPARE(apariciones.mostrado, 2);
    QCOMPARE(apariciones.ocultado, 1);
  }

  // A banner already in view stays where it is: nothing scrolls.
  void un_aviso_a_la_vista_no_mueve_la_pagina() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::plata_en_la_ventana_minima(app);  // the page switch has given the focus its place
    HALLAR(scroll, QScrollArea, &app, "plata-scroll");
    app.aplicar(negativa);
    QCoreApplication::processEvents();
    HALLAR(banner, QLabel, &app, "aviso");
    QTRY_VERIFY(a_la_vista(banner));
    const int antes = scroll->verticalScrollBar()->value();
    app.poner_aviso(Aviso::Tipo::Info, "Anotado");
    app.refrescar();
    prueba::asentar();
    QCOMPARE(scroll->verticalScrollBar()->value(), antes);
  }

  void borrar_en_dos_pasos() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    app.poner_aviso(Aviso::Tipo::Info, "Anotado: $1");
    QWidget panel;
    panel.setStyleSheet(estilo::hoja());
    auto* l = new QHBoxLayout(&panel);
    Pulsable* a = boton_borrar(app, gasto_3);
    Pulsable* b = boton_borrar(app, gasto_4);
    l->addWidget(a);
    l->addWidget(b);
    panel.show();
    QCOMPARE(a->objectName(), QStringLiteral("borrar-Gasto(3)"));
    QVERIFY(!armado(a) && !armado(b));

    const QColor rojo(0xFF, 0x8C, 0x97), fondo(0x24, 0x10, 0x13), borde(0x7F, 0x26, 0x30);
    for (const QColor& c : {rojo, fondo, borde}) QVERIFY(!prueba::pinta_color(a, c));
    prueba::pulsar(a);  // arms, deletes nothing, leaves the banner
    QTRY_VERIFY(armado(a));
    QCOMPARE(a->texto(), QStringLiteral("¿Borrar?"));
    for (const QColor& c : {rojo, fondo, borde}) QVERIFY2(prueba::pinta_color(a, c), qPrintable(c.name()));
    QCOMPARE(app.libro.gastos.size(), 3u);
    QCOMPARE(app.aviso->texto, std::string("Anotado: $1"));
    QVERIFY(!QFile::exists(e.ruta("datos.json")));

    prueba::pulsar(b);  // the mark moves
    QTRY_VERIFY(armado(b));
    QVERIFY(!armado(a));

    prueba::pulsar(b);  // confirms
    QCOMPARE(app.libro.gastos.size(), 2u);
    QVERIFY(app.libro.gastos[0].id == 3 && app.libro.gastos[1].id == 5);
    QCOMPARE(app.aviso->texto, std::string("Borrado"));
    QVERIFY(app.aviso->tipo == Aviso::Tipo::Info);
    QVERIFY(!app.por_borrar);
    QTRY_VERIFY(!armado(b));
    QVERIFY(prueba::leer_archivo(e.ruta("datos.json")).find("\"id\": 4") == std::string::npos);
    QVERIFY(prueba::leer_archivo(e.ruta("datos.json")).find("\"id\": 3") != std::string::npos);
  }

  // Orca 43 hears neither a new name nor a new description: the first press says the button is
  // armed, and the armed button tells a reader that comes back what a second press does.
  void armar_se_dice_y_queda_descrito() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    app.refrescar();
    HALLAR(a, Pulsable, &app, "borrar-Gasto(3)");
    const QString que_es = a->accessibleDescription();
    QCOMPARE(que_es, QStringLiteral("pan, $1"));
    QCOMPARE(prueba::anunciado(&app), QString());

    prueba::pulsar(a);
    QCOMPARE(prueba::anunciado(&app), QStringLiteral("¿Borrar? Pulsá otra vez para borrar: pan, $1"));
    QTRY_VERIFY(armado(a));
    QCOMPARE(prueba::accesible(a)->text(QAccessible::Description), QStringLiteral("Pulsá otra vez para borrar: pan, $1"));

    prueba::olvidar_anuncio(&app);
    prueba::pulsar(&app, QStringLiteral("borrar-Gasto(4)"));  // the mark moves: A says what it said
    QTRY_VERIFY(!armado(a));
    QCOMPARE(prueba::accesible(a)->text(QAccessible::Description), que_es);
    QCOMPARE(prueba::anunciado(&app), QStringLiteral("¿Borrar? Pulsá otra vez para borrar: pan, $2"));

    prueba::olvidar_anuncio(&app);
    prueba::pulsar(&app, QStringLiteral("borrar-Gasto(4)"));  // confirming says nothing more: the banner does
    QTRY_COMPARE(app.libro.gastos.size(), 2u);
    QCOMPARE(prueba::anunciado(&app), QString());
  }

  // The second press of a double-click on a trash icon does not confirm what the first armed.
  void un_doble_clic_solo_arma() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    QWidget panel;
    auto* l = new QHBoxLayout(&panel);
    Pulsable* a = boton_borrar(app, gasto_3);
    l->addWidget(a);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    prueba::doble_clic(a);
    QTRY_VERIFY(armado(a));
    QCOMPARE(app.libro.gastos.size(), 3u);
    QVERIFY(app.por_borrar == gasto_3);
    QVERIFY(!QFile::exists(e.ruta("datos.json")));
  }

  void una_negativa_se_muestra_y_desarma() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    const Registro con_pagos{Registro::Tipo::Gasto, 5};
    Libro copia = app.libro;
    const Resultado<Nada> esperado = borrar_del_libro(copia, con_pagos);
    QVERIFY(!esperado.ok());
    const Libro antes = app.libro;

    app.marcar_para_borrar(con_pagos);
    app.borrar_registro(con_pagos);
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    QCOMPARE(app.aviso->texto, esperado.error());
    QCOMPARE(app.libro, antes);
    QVERIFY(!app.por_borrar);
    QVERIFY(!QFile::exists(e.ruta("datos.json")));
  }

  void borrar_lo_que_ya_no_esta_guarda_igual() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.borrar_registro({Registro::Tipo::Ingreso, 99});
    QCOMPARE(app.aviso->texto, std::string("Borrado"));
    QVERIFY(QFile::exists(e.ruta("datos.json")));
  }

  void si_no_se_puede_guardar_el_libro_queda_igual() {
    Entorno e;
    TarveloApp& app = e.abrir();
    cargar_compras(app);
    QVERIFY(QDir(e.carpeta.path()).mkdir(QStringLiteral("datos.json.tmp")));
    app.marcar_para_borrar(gasto_3);
    app.borrar_registro(gasto_3);
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    QVERIFY2(app.aviso->texto.starts_with("No se pudo guardar: "), app.aviso->texto.c_str());
    QCOMPARE(app.libro.gastos.size(), 3u);
    QVERIFY(!app.por_borrar);
  }

  void borrar_una_cuenta_acomoda_los_formularios() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.cuentas.push_back(Cuenta{3, "Banco", TipoCuenta::Banco, Persona::Ella});
    app.libro.ultimo_id = 3;
    app.form_gasto.renglones[0].origen = Origen::de_cuenta(3);
    app.form_gasto.renglones.push_back({Origen::prestada(), app.nuevo_campo(QStringLiteral("0"), {})});
    app.form_gasto.renglones.push_back({Origen::de_cuenta(2), app.nuevo_campo(QStringLiteral("0"), {})});
    app.form_plata.form_cuenta_abierto = true;
    app.form_plata.modo_cuenta = ModoCuenta::Editar;
    app.form_plata.cuenta_editada = 3;

    app.borrar_registro({Registro::Tipo::Cuenta, 3});
    QCOMPARE(app.aviso->texto, std::string("Borrado"));
    QVERIFY(!app.form_plata.form_cuenta_abierto);
    QCOMPARE(app.form_plata.modo_cuenta, ModoCuenta::Nueva);
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(1));
    QVERIFY(app.form_gasto.renglones[1].origen == Origen::prestada());
    QVERIFY(app.form_gasto.renglones[2].origen == Origen::de_cuenta(2));
  }

  void una_cuenta_que_no_se_borra_no_toca_los_formularios() {
    Entorno e;
    TarveloApp& app = e.abrir();
    // Each person keeps an account that is not a card: "Efectivo" of Yo cannot go.
    app.form_gasto.renglones[0].origen = Origen::de_cuenta(2);
    app.form_plata.form_cuenta_abierto = true;
    app.borrar_registro({Registro::Tipo::Cuenta, 2});
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    QVERIFY(app.form_plata.form_cuenta_abierto);
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(2));
  }
};

QTEST_MAIN(AvisoTest)
#include "aviso_test.moc"
