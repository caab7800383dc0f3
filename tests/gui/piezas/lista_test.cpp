// The keyboard through a list that builds rows near the screen, and the focus when a form
// closes or the page changes: always on a control the user can see.
#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "deudas/deudas_ayuda.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/lista.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Twenty-five pending debts, each due a day later than the one before.
Registros<Deuda> muchas_deudas() {
  Registros<Deuda> deudas;
  for (Id id = 10; id < 35; ++id) deudas.push_back(prueba::deuda(id, 1000 * id, prueba::dia_de_diciembre(id - 8)));
  return deudas;
}

// A long book's shape: `pendientes` pending debts, each due a day after the one before,
// then 40 paid off (the page lists the latest 30), and purchases and incomes today, so that
// every page lists rows of its own.
Libro libro_largo(int pendientes) {
  Libro libro = libro_nuevo();
  Id id = 10;
  const std::chrono::sys_days primero{prueba::dia_de_diciembre(1)};
  for (int i = 0; i < pendientes; ++i, ++id) libro.deudas.push_back(prueba::deuda(id, 1000 + i, Fecha{primero + std::chrono::days{i}}));
  for (int i = 0; i < 40; ++i, ++id) {
    Deuda d = prueba::deuda(id, 500);
    prueba::pagar(d, 5000 + id, 500);
    libro.deudas.push_back(d);
  }
  for (Id i = 8000; i < 8020; ++i) {
    libro.gastos.push_back(Gasto{i, prueba::ahora_fijo, "Pan", "", {Parte{1, 500}}, 0});
    libro.ingresos.push_back(Ingreso{i + 100, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, 100000, ""});
  }
  libro.ultimo_id = 9000;
  return libro;
}

// Waits until the window has built, while idle, the pages people visit, rows and all.
bool paginas_armadas(TarveloApp& app) {
  const auto armada = [&app](const char* pagina) {
    auto* area = app.findChild<QScrollArea*>(QString::fromLatin1(pagina));
    auto* lista = area ? area->findChild<ListaDeFilas*>() : nullptr;
    return lista && lista->construidas() > 0;
  };
  return QTest::qWaitFor([&] { return armada("plata-scroll") && armada("deudas-scroll") && armada("resumen-scroll"); }, 20000);
}

// The list that holds `w`, or null.
ListaDeFilas* lista_de(QWidget* w) {
  while (w && !qobject_cast<ListaDeFilas*>(w)) w = w->parentWidget();
  return qobject_cast<ListaDeFilas*>(w);
}

// Rows whose height the list guesses as `estimado` and that turn out `real` once built.
class FilasDeAltoIncierto : public FilasDeLista {
 public:
  FilasDeAltoIncierto(std::size_t n, int estimado, int real) : n_(n), estimado_(estimado), real_(real) {}
  std::size_t cuantas() const override { return n_; }
  std::uint64_t clave(std::size_t i) const override { return i; }
  int alto(std::size_t, int) override { return estimado_; }
  QWidget* construir(std::size_t i) override {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("fila-%1").arg(i));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addSpacing(real_);
    return w;
  }
  bool igual(std::size_t, QWidget*) override { return true; }
  QString nombre(std::size_t i) const override { return QStringLiteral("Fila %1").arg(i); }
  bool contiene(std::size_t i, const QString& id) const override { return id == QStringLiteral("fila-%1").arg(i); }

 private:
  std::size_t n_;
  int estimado_;
  int real_;
};

}  // namespace

class ListaTest : public QObject {
  Q_OBJECT
 private slots:
  // Two whole rounds of Tab from the sidebar: every card's buttons in order both times, each
  // in view when it has the focus; Shift+Tab walks them back.
  void tab_recorre_cada_tarjeta_en_orden_cada_vuelta() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    prueba::mostrar_deudas(app, muchas_deudas());
    QTRY_VERIFY(prueba::se_ve(&app, "deudas-scroll"));
    QStringList esperado;
    for (Id id = 10; id < 35; ++id) esperado << QStringLiteral("pagar-%1").arg(id) << QStringLiteral("borrar-Deuda(%1)").arg(id);

    HALLAR(inicio, Pulsable, &app, "Deudas");
    inicio->setFocus(Qt::TabFocusReason);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      QStringList tarjetas;
      QWidget* w = inicio;
      for (int i = 0; i < 200; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
        w = QApplication::focusWidget();
        QVERIFY(w);
        if (w == inicio) break;
        if (w->objectName().startsWith("pagar-") || w->objectName().startsWith("borrar-Deuda")) {
          tarjetas << w->objectName();
          QVERIFY2(a_la_vista(w), qPrintable(w->objectName()));
        }
      }
      QCOMPARE(w, static_cast<QWidget*>(inicio));
      QCOMPARE(tarjetas, esperado);
    }

    // From the new debt's first input back up into the cards: the last card, then up.
    app.form_deuda.campo_acreedor->setFocus(Qt::OtherFocusReason);
    QStringList atras;
    QWidget* w = app.form_deuda.campo_acreedor;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
      QApplication::processEvents();
      w = QApplication::focusWidget();
      QVERIFY(w);
      atras << prueba::parada(w);
    }
    QCOMPARE(atras, QStringList({"borrar-Deuda(34)", "pagar-34", "borrar-Deuda(33)", "pagar-33"}));
    QVERIFY(a_la_vista(w));
  }

  // Shift+Tab from the sidebar's first item, on the first visit of a long "Deudas": the
  // paid-off cards from the last one up, then the new-debt form, then the last pending card,
  // which was never built; each stop in view.
  void mayus_tab_desde_abajo_pasa_por_lo_de_abajo_y_llega_a_la_ultima_tarjeta() {
    Entorno e;
    e.poner_libro(libro_largo(300));
    TarveloApp& app = e.abrir_activa();
    QVERIFY(paginas_armadas(app));
    prueba::pulsar(&app, "Deudas");
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "pagar-10");
    HALLAR(pendientes, ListaDeFilas, &app, "deudas-pendientes");
    QVERIFY(!pendientes->fila(299));

    QStringList esperado;
    for (Id id = 339; id >= 310; --id) esperado << QStringLiteral("borrar-Pago(%1)").arg(5000 + id) << QStringLiteral("borrar-Deuda(%1)").arg(id);
    HALLAR(inicio, Pulsable, &app, "Anotar");
    inicio->setFocus(Qt::TabFocusReason);
    QStringList pagadas;
    QWidget* w = inicio;
    QWidget* encima = nullptr;  // the last stop met between the two lists
    for (int i = 0; i < 200 && lista_de(w) != pendientes; ++i) {
      QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
      QApplication::processEvents();
      w = QApplication::focusWidget();
      QVERIFY(w);
      QVERIFY2(a_la_vista(w), qPrintable(prueba::parada(w)));
      if (lista_de(w) == pendientes) break;
      if (lista_de(w) != nullptr) {
        pagadas << prueba::parada(w);
      } else {
        // Below the pending cards only the new-debt form: its first input is the last stop.
        QVERIFY2(pagadas.size() == esperado.size(), qPrintable(prueba::parada(w)));
        encima = w;
      }
    }
    QCOMPARE(pagadas, esperado);
    QCOMPARE(encima, static_cast<QWidget*>(app.form_deuda.campo_acreedor));
    QCOMPARE(prueba::parada(w), QStringLiteral("borrar-Deuda(309)"));
    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    QCOMPARE(prueba::parada(QApplication::focusWidget()), QStringLiteral("pagar-309"));
  }

  void entrar_con_la_vista_en_el_medio_data() {
    QTest::addColumn<bool>("adelante");
    QTest::newRow("Tab desde la barra: la primera tarjeta") << true;
    QTest::newRow("Mayús+Tab desde el formulario de abajo: la última tarjeta") << false;
  }

  // With the view in the middle of a long list, neither end's card is built: Tab from above
  // enters at the first card, Shift+Tab from below at the last, and the view follows.
  void entrar_con_la_vista_en_el_medio() {
    QFETCH(bool, adelante);
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    Registros<Deuda> deudas = libro_largo(300).deudas;
    deudas.resize(300);
    prueba::mostrar_deudas(app, std::move(deudas), 9000);
    HALLAR(area, QScrollArea, &app, "deudas-scroll");
    HALLAR(lista, ListaDeFilas, &app, "deudas-pendientes");
    QWidget* desde = adelante ? prueba::buscar(&app, "Acerca de") : app.form_deuda.campo_acreedor;
    QVERIFY(desde);
    desde->setFocus(Qt::OtherFocusReason);
    area->verticalScrollBar()->setValue(lista->mapTo(area->widget(), lista->lugar(150).topLeft()).y());
    QTRY_VERIFY(lista->fila(150) && !lista->fila(0) && !lista->fila(299));
    QTest::keyClick(desde, adelante ? Qt::Key_Tab : Qt::Key_Backtab, adelante ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QCOMPARE(prueba::parada(w), adelante ? QStringLiteral("pagar-10") : QStringLiteral("borrar-Deuda(309)"));
    QVERIFY(a_la_vista(w));
  }

  void la_vista_no_se_mueve_por_filas_de_arriba_data() {
    QTest::addColumn<int>("real");
    QTest::newRow("filas más altas que lo calculado") << 60;
    QTest::newRow("filas más bajas que lo calculado") << 25;
  }

  // Scrolling up builds rows above the view; when they are taller or shorter than the list
  // guessed, what is seen moves by the scroll and no more.
  void la_vista_no_se_mueve_por_filas_de_arriba() {
    QFETCH(int, real);
    FilasDeAltoIncierto filas(400, 40, real);
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    auto* lista = new ListaDeFilas(4);
    l->addWidget(lista);
    area.setWidget(pagina);
    area.resize(400, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    lista->mostrar(filas);
    QScrollBar* barra = area.verticalScrollBar();
    QTRY_VERIFY(barra->maximum() > 0);
    barra->setValue(barra->maximum() / 2);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();

    // The first row built, and a row in view below it.
    std::size_t primera = 0;
    while (primera < lista->cuantas() && !lista->fila(primera)) ++primera;
    std::size_t i = primera;
    while (i < lista->cuantas() && lista->fila(i) && lista->fila(i)->mapTo(area.viewport(), QPoint(0, 0)).y() < 100) ++i;
    QWidget* fila = lista->fila(i);
    QVERIFY(fila);
    const int antes = fila->mapTo(area.viewport(), QPoint(0, 0)).y();
    // Up more than a screen by small steps, as a wheel does: every row built on the way lies
    // above the view, whose rows were built already.
    for (int paso = 0; paso < 20; ++paso) {
      barra->setValue(barra->value() - 20);
      QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QApplication::processEvents();
    }
    QVERIFY(lista->fila(primera - 1));
    QTRY_COMPARE(fila->mapTo(area.viewport(), QPoint(0, 0)).y(), antes + 400);
    QCOMPARE(lista->fila(i), fila);
  }

  // Cards built as Tab reaches them sit in the list's children in screen order, and a
  // screen reader meets every card, built or not, in that order.
  void las_tarjetas_construidas_tarde_quedan_en_su_lugar() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    prueba::mostrar_deudas(app, muchas_deudas());
    HALLAR(lista, ListaDeFilas, &app, "deudas-pendientes");
    QVERIFY(lista->construidas() < 25);
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(lista);
    QCOMPARE(acc->childCount(), 25);
    QVERIFY(acc->child(24)->text(QAccessible::Name).startsWith("Carlos, $34"));
    QVERIFY(lista->construir_fila(20));
    std::vector<Id> en_orden;
    for (QObject* o : lista->children()) {
      if (o->objectName().startsWith("deuda-")) en_orden.push_back(o->objectName().mid(6).toULongLong());
    }
    QVERIFY(std::is_sorted(en_orden.begin(), en_orden.end()));
    QCOMPARE(acc->child(20)->object(), lista->fila(20));
  }

  // "Confirmar pago" gives the focus back to the debt's "Pagar"; Enter that pays the debt off
  // gives it to the nearest control on screen.
  void el_foco_vuelve_a_pagar_al_cerrar_el_pago() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    prueba::mostrar_deudas(app, {prueba::deuda(10, 100000, prueba::dia_de_diciembre(20)),
                                 prueba::deuda(11, 5000, prueba::dia_de_diciembre(21))});
    HALLAR(pagar, Pulsable, &app, "pagar-10");
    prueba::pulsar(pagar);
    QTRY_VERIFY(app.form_deuda.campo_pago->hasFocus());
    app.form_deuda.campo_pago->setText("100");
    HALLAR(confirmar, Pulsable, &app, "confirmar-pago");
    prueba::pulsar(confirmar);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "pagar-10");

    HALLAR(pagar_11, Pulsable, &app, "pagar-11");
    prueba::pulsar(pagar_11);
    QTRY_VERIFY(app.form_deuda.campo_pago->hasFocus());
    prueba::enter(app.form_deuda.campo_pago);
    QTRY_COMPARE(prueba::aviso(app).left(13), QStringLiteral("Pago anotado:"));
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    QVERIFY(a_la_vista(QApplication::focusWidget()));
  }

  // "Guardar" of an account gives the focus back to the pencil or the button that opened it.
  void el_foco_vuelve_a_quien_abrio_la_cuenta() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    prueba::ir(app, Pantalla::Plata);
    HALLAR(lapiz, Pulsable, &app, "cuenta-1");
    prueba::pulsar(lapiz);
    QTRY_VERIFY(prueba::se_ve(&app, "guardar-cuenta"));
    QTRY_VERIFY(app.form_plata.campo_nombre_cuenta->hasFocus());
    HALLAR(guardar, Pulsable, &app, "guardar-cuenta");
    prueba::pulsar(guardar);
    QTRY_VERIFY(!app.form_plata.form_cuenta_abierto);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "cuenta-1");

    HALLAR(agregar, Pulsable, &app, "agregar-cuenta");
    prueba::pulsar(agregar);
    QTRY_VERIFY(prueba::se_ve(&app, "guardar-cuenta"));
    QTRY_VERIFY(app.form_plata.campo_nombre_cuenta->hasFocus());
    prueba::escribir(app.form_plata.campo_nombre_cuenta, "Banco");
    prueba::enter(app.form_plata.campo_nombre_cuenta);
    QTRY_VERIFY(!app.form_plata.form_cuenta_abierto);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "agregar-cuenta");
  }

  // Going to a page by the sidebar leaves the focus on a control in view: on "Deudas" the
  // first card's "Pagar", not the new debt's input below the view; on "Plata" something.
  void cambiar_de_pagina_enfoca_algo_a_la_vista() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    app.libro.deudas = muchas_deudas();
    app.libro.ultimo_id = 500;
    app.form_gasto.campo_detalle->setFocus();
    HALLAR(deudas, Pulsable, &app, "Deudas");
    prueba::pulsar(deudas);
    QTRY_VERIFY(prueba::buscar<QScrollArea>(&app, "deudas-scroll"));
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "pagar-10");
    QVERIFY(!app.form_deuda.campo_acreedor->hasFocus());

    HALLAR(plata, Pulsable, &app, "Plata");
    prueba::pulsar(plata);
    QTRY_VERIFY(prueba::buscar<QScrollArea>(&app, "plata-scroll"));
    QTRY_VERIFY(QApplication::focusWidget() &&
                prueba::buscar<QScrollArea>(&app, "plata-scroll")->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(a_la_vista(QApplication::focusWidget()));

    HALLAR(anotar, Pulsable, &app, "Anotar");
    prueba::pulsar(anotar);
    QTRY_VERIFY(app.form_gasto.campo_detalle->hasFocus());
  }
};

QTEST_MAIN(ListaTest)
#include "lista_test.moc"
