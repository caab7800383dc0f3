// The keyboard's way through the window: Tab follows the screen with no invisible stop, and
// what a screen reader calls each stop.
#include <QAccessible>
#include <QBoxLayout>
#include <QScrollArea>

#include "ayuda.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Starts the window with the focus in the description, as at start.
TarveloApp& abrir_activa(Entorno& e) {
  TarveloApp& app = e.abrir_activa();
  app.form_gasto.campo_detalle->setFocus();
  return app;
}

// The stops met by pressing `tecla` from the focused widget until it comes back.
QStringList recorrido(Qt::Key tecla) {
  QStringList paradas;
  QWidget* inicio = QApplication::focusWidget();
  QWidget* w = inicio;
  for (int i = 0; i < 60; ++i) {
    QTest::keyClick(w, tecla, tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    w = QApplication::focusWidget();
    if (!w || w == inicio) break;
    paradas << prueba::parada(w);
  }
  return paradas;
}

}  // namespace

class FocoTest : public QObject {
  Q_OBJECT
 private slots:
  void tab_sigue_la_pantalla_de_anotar() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    const QStringList barra{"Anotar", "Resumen", "Plata", "Deudas", "Ajustes", "Acerca de"};
    // A chooser is one stop: its choice.
    QCOMPARE(recorrido(Qt::Key_Tab), QStringList({"¿Dónde?", "fuente-0-Cuenta(1)", "Cuánto", "otra-parte",
                                                  "Fecha (día/mes)", "Hora", "anotar-gasto"}) +
                                         barra);

    // A second part row and borrowed money: the new row and the debt block take their places.
    HALLAR(otra, Pulsable, &app, "otra-parte");
    prueba::pulsar(otra);
    QTRY_VERIFY(prueba::se_ve(&app, "fuente-1-Prestada"));
    HALLAR(prestada, Pulsable, &app, "fuente-1-Prestada");
    prueba::pulsar(prestada);
    QTRY_VERIFY(app.form_gasto.campo_quien_presto->isVisible());
    app.form_gasto.campo_detalle->setFocus();
    const QStringList esperado =
        QStringList({"¿Dónde?", "fuente-0-Cuenta(1)", "Cuánto", "quitar-1", "fuente-1-Prestada", "Cuánto, parte 2",
                     "otra-parte",
                     "¿Quién te prestó?", "Cuotas", app.form_gasto.campo_vence->accessibleName(), "Fecha (día/mes)",
                     "Hora", "anotar-gasto"}) +
        barra;
    QCOMPARE(recorrido(Qt::Key_Tab), esperado);
    // Shift+Tab walks the same way back.
    QStringList atras = esperado;
    std::reverse(atras.begin(), atras.end());
    QCOMPARE(recorrido(Qt::Key_Backtab), atras);
  }

  void tab_sigue_la_pantalla_de_ajustes() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    HALLAR(ajustes, Pulsable, &app, "Ajustes");
    prueba::pulsar(ajustes);
    QTRY_VERIFY(prueba::se_ve(&app, "ajustes-scroll"));
    ajustes->setFocus(Qt::TabFocusReason);
    QCOMPARE(recorrido(Qt::Key_Tab), QStringList({"Acerca de", "Nombre de ella", "Tu nombre", "guardar-nombres",
                                                  "exportar", "carpeta", "Anotar", "Resumen", "Plata", "Deudas"}));
  }

  // Every stop is shown and has a name: no stop on a scroll area or an empty box.
  void ninguna_parada_invisible_ni_muda() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    for (const Pantalla p : {Pantalla::Anotar, Pantalla::Ajustes, Pantalla::AcercaDe}) {
      prueba::ir(app, p);
      app.form_gasto.campo_detalle->setFocus();
      if (p != Pantalla::Anotar) {
        HALLAR(item, Pulsable, &app, p == Pantalla::Ajustes ? "Ajustes" : "Acerca de");
        item->setFocus(Qt::TabFocusReason);
      }
      QWidget* w = QApplication::focusWidget();
      for (int i = 0; i < 30; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        QVERIFY(w);
        QVERIFY2(w->isVisible(), qPrintable(prueba::parada(w)));
        QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                 w->metaObject()->className());
      }
    }
  }

  void los_campos_se_llaman_por_su_leyenda_o_su_placeholder() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    const auto nombre = prueba::nombre_accesible;
    // A page names its inputs when it is first shown.
    prueba::ir(app, Pantalla::Ajustes);
    QCOMPARE(nombre(app.campo_nombre_ella), QStringLiteral("Nombre de ella"));
    QCOMPARE(nombre(app.campo_nombre_yo), QStringLiteral("Tu nombre"));
    QCOMPARE(nombre(app.form_gasto.campo_detalle), QStringLiteral("¿Qué compraste?"));
    QCOMPARE(nombre(app.form_gasto.campo_fecha), QStringLiteral("Fecha (día/mes)"));
    QCOMPARE(int(QAccessible::queryAccessibleInterface(app.campo_nombre_ella)->role()), int(QAccessible::EditableText));
  }

  // A page opened by the mouse marks no focus, even where the focus went: on "Resumen" the
  // period's options look as they do without it; Tab then marks the next stop.
  void sin_marca_tras_un_clic() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    HALLAR(resumen, Pulsable, &app, "Resumen");
    prueba::pulsar(resumen);
    QTRY_VERIFY(prueba::se_ve(&app, "Mes"));
    HALLAR(mes, Pulsable, &app, "Mes");
    prueba::pulsar(mes);
    QTRY_VERIFY(mes->elegido());
    auto* foco = qobject_cast<Pulsable*>(QApplication::focusWidget());
    QVERIFY2(foco, "the page's first stop has the focus");
    const QImage con_foco = foco->grab().toImage();
    foco->clearFocus();
    QCOMPARE(foco->grab().toImage(), con_foco);
    foco->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(foco, Qt::Key_Tab);
    auto* siguiente = qobject_cast<Pulsable*>(QApplication::focusWidget());
    QVERIFY(siguiente);
    const QImage marcado = siguiente->grab().toImage();
    siguiente->clearFocus();
    QVERIFY(siguiente->grab().toImage() != marcado);
  }

  // A page opened by the mouse from a field of another: the focus goes to the new page's first
  // control, not to the one the page stack hands it to ("No" of the new debt's chooser).
  void un_clic_en_la_barra_enfoca_el_primer_control() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    for (int i = 0; i < 2; ++i) {  // built by the click, then built already
      app.form_gasto.campo_detalle->setFocus();
      HALLAR(deudas, Pulsable, &app, "Deudas");
      prueba::pulsar(deudas);
      QTRY_VERIFY(app.pantalla == Pantalla::Deudas);
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app.form_deuda.campo_acreedor));
      HALLAR(anotar, Pulsable, &app, "Anotar");
      prueba::pulsar(anotar);
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(app.form_gasto.campo_detalle));
    }
  }

  // A click on the sidebar while Tab left the focus on another of its items: the focus goes
  // with the click, so Space does not take the user back to the page left.
  void un_clic_en_la_barra_lleva_el_foco() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    HALLAR(deudas, Pulsable, &app, "Deudas");
    HALLAR(plata, Pulsable, &app, "Plata");
    deudas->setFocus(Qt::TabFocusReason);
    prueba::pulsar(plata);
    QTRY_VERIFY(app.pantalla == Pantalla::Plata);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(plata));
  }

  // A refresh that rebuilds the focused button gives the focus to the one that takes its place.
  void el_foco_sigue_al_boton_reconstruido() {
    Entorno e;
    TarveloApp& app = abrir_activa(e);
    HALLAR(scroll, QScrollArea, &app, "anotar-scroll");
    QPointer<Pulsable> actual = chip("elegir-1", "Banco", std::nullopt, false);
    auto* hueco = new QWidget;
    auto* l = new QHBoxLayout(hueco);
    l->addWidget(actual);
    scroll->widget()->layout()->addWidget(hueco);
    QObject::connect(&app, &TarveloApp::estado_cambiado, hueco, [&] {
      actual->hide();
      actual->deleteLater();
      actual = chip("elegir-1", "Banco", std::nullopt, true);
      l->addWidget(actual);
    });
    app.refrescar();
    actual->setFocus(Qt::TabFocusReason);
    QVERIFY(actual->hasFocus());
    app.refrescar();
    QTRY_VERIFY(actual && actual->elegido() && actual->hasFocus());
  }
};

QTEST_MAIN(FocoTest)
#include "foco_test.moc"
