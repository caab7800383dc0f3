// After an action the focused control is in the window, never scrolled out of it: the banner
// comes into view with it when both fit, and a form that opens shows whole when it fits.
#include <QScrollArea>
#include <QScrollBar>

#include "deudas/deudas_ayuda.hpp"
#include "ui/anotar/anotar_acciones.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Lets the refresh and everything it queued in turn run.
void asentar() {
  for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
}

// The window at that size on page `p`.
void mostrar(TarveloApp& app, Pantalla p, QSize tam = {760, 520}) {
  app.resize(tam);
  prueba::ir(app, p);
  asentar();
}

// Where the user works before the action: `w` focused and in view.
void trabajar_en(QWidget* w) {
  w->setFocus(Qt::OtherFocusReason);
  if (QScrollArea* a = scroll_que_contiene(w)) a->ensureWidgetVisible(w);
  asentar();
}

// Once everything has settled, the focus is on `esperado` and whole in view.
void comprobar_foco(QWidget* esperado) {
  asentar();
  QWidget* foco = QApplication::focusWidget();
  QVERIFY2(foco == esperado, qPrintable(foco ? prueba::parada(foco) : QStringLiteral("no focus")));
  QVERIFY2(a_la_vista(foco), qPrintable(prueba::parada(foco) + QStringLiteral(" is out of the window")));
}

QLabel* banner(TarveloApp& app, const char* scroll) {
  auto* area = prueba::buscar<QScrollArea>(&app, QString::fromLatin1(scroll));
  return area ? area->findChild<QLabel*>(QStringLiteral("aviso")) : nullptr;
}

Registros<Deuda> deudas(int cuantas) {
  Registros<Deuda> d;
  for (int i = 1; i <= cuantas; ++i) {
    d.push_back(prueba::deuda(Id(i), 100000, prueba::dia_de_diciembre(static_cast<unsigned>(17 + i))));
  }
  return d;
}

// The window at that size on "Deudas", with `cuantas` debts pending.
TarveloApp& en_deudas(Entorno& e, int cuantas, QSize tam = {760, 520}) {
  TarveloApp& app = e.abrir_activa();
  app.libro.deudas = deudas(cuantas);
  app.libro.ultimo_id = 100;
  mostrar(app, Pantalla::Deudas, tam);
  return app;
}

}  // namespace

class FocoALaVistaTest : public QObject {
  Q_OBJECT
 private slots:
  // The banner is at the top, the form below every card.
  void anotar_deuda_data() {
    QTest::addColumn<QString>("acreedor");
    QTest::addColumn<QSize>("tam");
    QTest::newRow("anotada, 760×520") << "Ana" << QSize(760, 520);
    QTest::newRow("rechazada, 760×520") << "" << QSize(760, 520);
    QTest::newRow("anotada, 920×680") << "Ana" << QSize(920, 680);
    QTest::newRow("rechazada, 1600×1000") << "" << QSize(1600, 1000);
  }
  void anotar_deuda() {
    QFETCH(QString, acreedor);
    QFETCH(QSize, tam);
    Entorno e;
    TarveloApp& app = en_deudas(e, 6, tam);
    FormDeuda& f = app.form_deuda;
    f.campo_acreedor->setText(acreedor);
    f.campo_monto->setText(QStringLiteral("100"));
    trabajar_en(f.campo_monto);
    prueba::enter(f.campo_monto);
    QVERIFY(!prueba::aviso(app).isEmpty());
    comprobar_foco(f.campo_monto);
  }

  void contar_y_pasar_plata_data() {
    QTest::addColumn<bool>("pase");
    QTest::addColumn<QSize>("tam");
    QTest::newRow("conteo, 920×680") << false << QSize(920, 680);
    QTest::newRow("conteo, 760×520") << false << QSize(760, 520);
    QTest::newRow("pase, 760×520") << true << QSize(760, 520);
  }
  void contar_y_pasar_plata() {
    QFETCH(bool, pase);
    QFETCH(QSize, tam);
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    app.libro.ingresos = {Ingreso{3, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, 100000, ""},
                          Ingreso{4, prueba::ahora_fijo, 2, TipoIngreso::Sueldo, 100000, ""}};
    app.libro.ultimo_id = 100;
    mostrar(app, Pantalla::Plata, tam);
    FormPlata& f = app.form_plata;
    QWidget* donde = nullptr;
    if (pase) {
      f.campo_monto_pase->setText(QStringLiteral("10"));
      donde = f.campo_monto_pase;
      trabajar_en(donde);
      prueba::enter(f.campo_monto_pase);
    } else {
      f.campo_contado->setText(QStringLiteral("500"));
      donde = prueba::buscar(&app, QStringLiteral("contar-plata"));
      QVERIFY(donde);
      trabajar_en(donde);
      QTest::keyClick(donde, Qt::Key_Space);
    }
    QVERIFY(!prueba::aviso(app).isEmpty());
    comprobar_foco(donde);
  }

  // A purchase of two accounts and borrowed money, anotada and then edited: the form shrinks
  // back to one row and the description takes the focus.
  void anotar_y_guardar_cambios() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    mostrar(app, Pantalla::Anotar);
    FormGasto& f = app.form_gasto;
    f.campo_detalle->setText(QStringLiteral("Cena"));
    f.renglones[0].campo_monto->setText(QStringLiteral("100"));
    otra_parte(app);
    otra_parte(app);
    asentar();
    QCOMPARE(f.renglones.size(), 3u);
    f.renglones[1].campo_monto->setText(QStringLiteral("50"));
    poner_de_donde(app, 2, Origen::prestada());
    f.renglones[2].campo_monto->setText(QStringLiteral("30"));
    f.campo_quien_presto->setText(QStringLiteral("Juan"));
    app.refrescar();
    HALLAR(anotar, Pulsable, &app, "anotar-gasto");
    trabajar_en(anotar);
    QTest::keyClick(anotar, Qt::Key_Space);
    QVERIFY2(prueba::aviso(app).startsWith(QStringLiteral("Anotado")), qPrintable(prueba::aviso(app)));
    comprobar_foco(f.campo_detalle);
    if (QTest::currentTestFailed()) return;

    editar_gasto(app, app.libro.gastos.back().id);
    asentar();
    QCOMPARE(f.renglones.size(), 3u);
    trabajar_en(anotar);
    QTest::keyClick(anotar, Qt::Key_Space);
    QVERIFY2(prueba::aviso(app).startsWith(QStringLiteral("Cambios guardados")), qPrintable(prueba::aviso(app)));
    comprobar_foco(f.campo_detalle);
  }

  // The payment gives the focus back to its card's "Pagar", low on the page, the banner at the
  // top out of view: the banner comes into view with it, since both fit, if only just.
  void un_pago_devuelve_el_foco_y_muestra_el_aviso() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    app.libro.deudas = deudas(8);
    prueba::pagar(app.libro.deudas[2], 50, 100);  // its card as it reads after one more payment
    app.libro.ultimo_id = 100;
    mostrar(app, Pantalla::Deudas);
    app.poner_aviso(Aviso::Tipo::Info, "Anotado");  // the banner takes its room already
    app.refrescar();
    asentar();
    HALLAR(area, QScrollArea, &app, "deudas-scroll");
    QLabel* aviso = banner(app, "deudas-scroll");
    QVERIFY(aviso && aviso->isVisible());
    HALLAR(pagar, Pulsable, &app, "pagar-3");
    // A view 30 px taller than the banner's top to this "Pagar"'s bottom.
    const int juntos = pagar->mapTo(&app, QPoint(0, pagar->height())).y() - aviso->mapTo(&app, QPoint()).y();
    app.resize(app.width(), app.height() + juntos + 30 - area->viewport()->height());
    asentar();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    asentar();
    trabajar_en(pagar);
    QVERIFY(!a_la_vista(aviso));
    QTest::keyClick(pagar, Qt::Key_Space);
    QTRY_COMPARE(QApplication::focusWidget(), app.form_deuda.campo_pago);
    app.form_deuda.campo_pago->setText(QStringLiteral("1"));
    prueba::enter(app.form_deuda.campo_pago);
    QVERIFY2(prueba::aviso(app).startsWith(QStringLiteral("Pago anotado")), qPrintable(prueba::aviso(app)));
    QTRY_VERIFY(prueba::se_ve(&app, "pagar-3"));
    comprobar_foco(prueba::buscar(&app, QStringLiteral("pagar-3")));
    QVERIFY(a_la_vista(aviso));
  }

  // "Pagar" clicked on the card at the bottom edge: its form opens whole in view, the focus
  // in its amount.
  void pagar_abajo_del_todo_muestra_el_form() {
    Entorno e;
    TarveloApp& app = en_deudas(e, 12);
    HALLAR(area, QScrollArea, &app, "deudas-scroll");
    area->verticalScrollBar()->setValue(0);
    HALLAR(pagar, Pulsable, &app, "pagar-5");
    area->ensureWidgetVisible(pagar, 0, 0);  // its bottom on the view's bottom edge
    asentar();
    QVERIFY(a_la_vista(pagar));
    prueba::pulsar(pagar);
    QTRY_VERIFY(prueba::se_ve(&app, "form-pago"));
    comprobar_foco(app.form_deuda.campo_pago);
    QVERIFY(a_la_vista(prueba::buscar(&app, QStringLiteral("form-pago"))));
  }
};

QTEST_MAIN(FocoALaVistaTest)
#include "foco_a_la_vista_test.moc"
