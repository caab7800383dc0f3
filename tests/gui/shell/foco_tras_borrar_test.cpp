// Where the keyboard focus goes when a confirmed delete takes away the row that held it.
#include <algorithm>

#include <QScrollArea>

#include "deudas/deudas_ayuda.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

enum class Lista { Hoy, Movimientos, Deudas, Pagos };

FechaHora a_las(std::uint32_t hora) { return {prueba::ahora_fijo.fecha, hora * 3600, 0}; }

Gasto gasto(Id id, std::uint32_t hora) {
  Gasto g;
  g.id = id;
  g.fecha = a_las(hora);
  g.detalle = "pan";
  g.salio = {{1, 100}};
  return g;
}

// Three rows in the list under test (three payments of one card, with a second card below that
// also has a payment), and the page that shows it.
void cargar(TarveloApp& app, Lista lista) {
  Libro& l = app.libro;
  l.ultimo_id = 100;
  switch (lista) {
    case Lista::Hoy:
      l.gastos = {gasto(3, 10), gasto(4, 9), gasto(5, 8)};
      prueba::ir(app, Pantalla::Anotar);
      break;
    case Lista::Movimientos:
      // Of three kinds: the next row's delete button is "the same control" whatever it deletes.
      l.ingresos = {Ingreso{3, a_las(10), 1, TipoIngreso::Sueldo, 50000, ""}};
      l.pases = {Pase{4, a_las(9), 1, 2, 100}};
      l.ajustes = {Ajuste{5, a_las(8), 2, -100}};
      prueba::ir(app, Pantalla::Plata);
      break;
    case Lista::Deudas:
      l.deudas = {prueba::deuda(3, 1000, prueba::dia_de_diciembre(20)), prueba::deuda(4, 1000, prueba::dia_de_diciembre(21)),
                  prueba::deuda(5, 1000, prueba::dia_de_diciembre(22))};
      prueba::ir(app, Pantalla::Deudas);
      break;
    case Lista::Pagos: {
      Deuda d = prueba::deuda(3, 100000, prueba::dia_de_diciembre(20));
      for (Id p : {10, 11, 12}) prueba::pagar(d, p, 100);
      Deuda otra = prueba::deuda(4, 100000, prueba::dia_de_diciembre(21));
      prueba::pagar(otra, 13, 100);
      l.deudas = {d, otra};
      prueba::ir(app, Pantalla::Deudas);
      break;
    }
  }
  QCoreApplication::processEvents();
}

// The delete buttons of the list's rows as the screen shows them, top to bottom: a payment's
// within the first card.
std::vector<Pulsable*> botones(TarveloApp& app, Lista lista) {
  QWidget* raiz = &app;
  QString prefijo = QStringLiteral("borrar-");
  if (lista == Lista::Pagos) {
    raiz = prueba::tarjeta(&app, 3);
    prefijo = QStringLiteral("borrar-Pago(");
  } else if (lista == Lista::Deudas) {
    prefijo = QStringLiteral("borrar-Deuda(");
  }
  std::vector<Pulsable*> b;
  if (raiz == nullptr) return b;
  for (Pulsable* p : raiz->findChildren<Pulsable*>()) {
    if (p->isVisible() && p->objectName().startsWith(prefijo)) b.push_back(p);
  }
  std::sort(b.begin(), b.end(),
            [](QWidget* x, QWidget* y) { return x->mapToGlobal(QPoint()).y() < y->mapToGlobal(QPoint()).y(); });
  return b;
}

// Lets the refresh and everything it queued in turn run.
void asentar() {
  for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
}

// Space on the trash icon, then `tecla` on "¿Borrar?", as from the keyboard.
void borrar_con_el_teclado(TarveloApp& app, Pulsable* b, Qt::Key tecla) {
  b->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(b, Qt::Key_Space);
  QTRY_VERIFY(app.por_borrar.has_value());
  asentar();
  QWidget* armado = QApplication::focusWidget();
  QVERIFY(armado);
  QCOMPARE(armado->objectName(), b->objectName());
  QTest::keyClick(armado, tecla);
}

}  // namespace

Q_DECLARE_METATYPE(Lista)

class FocoTrasBorrarTest : public QObject {
  Q_OBJECT
 private slots:
  void va_a_la_fila_siguiente_o_a_la_anterior_data() {
    QTest::addColumn<Lista>("lista");
    QTest::addColumn<int>("borrada");   // the row deleted, in screen order
    QTest::addColumn<int>("enfocada");  // the row whose delete button then has the focus
    QTest::addColumn<Qt::Key>("tecla");
    QTest::newRow("hoy, la del medio: la siguiente") << Lista::Hoy << 1 << 2 << Qt::Key_Space;
    QTest::newRow("hoy, la última: la anterior") << Lista::Hoy << 2 << 1 << Qt::Key_Return;
    QTest::newRow("movimientos, la del medio: la siguiente") << Lista::Movimientos << 1 << 2 << Qt::Key_Return;
    QTest::newRow("movimientos, la última: la anterior") << Lista::Movimientos << 2 << 1 << Qt::Key_Space;
    QTest::newRow("deudas, la primera: la siguiente") << Lista::Deudas << 0 << 1 << Qt::Key_Space;
    QTest::newRow("deudas, la última: la anterior") << Lista::Deudas << 2 << 1 << Qt::Key_Return;
    QTest::newRow("pagos, el del medio: el siguiente") << Lista::Pagos << 1 << 2 << Qt::Key_Space;
    QTest::newRow("pagos, el último de su deuda: el anterior") << Lista::Pagos << 2 << 1 << Qt::Key_Return;
  }
  void va_a_la_fila_siguiente_o_a_la_anterior() {
    QFETCH(Lista, lista);
    QFETCH(int, borrada);
    QFETCH(int, enfocada);
    QFETCH(Qt::Key, tecla);
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    cargar(app, lista);
    std::vector<Pulsable*> antes = botones(app, lista);
    QCOMPARE(antes.size(), 3u);
    const QString borrado = antes[borrada]->objectName();
    const QString esperado = antes[enfocada]->objectName();

    borrar_con_el_teclado(app, antes[borrada], tecla);
    QCOMPARE(prueba::aviso(app), QStringLiteral("Borrado"));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    asentar();
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QCOMPARE(foco->objectName(), esperado);
    QVERIFY(a_la_vista(foco));
    QVERIFY(!prueba::se_ve(&app, borrado));
    QCOMPARE(botones(app, lista).size(), 2u);
  }

  // The only row of the list: the focus goes to a control in view nearby, never nowhere.
  void sin_otra_fila_va_a_lo_mas_cercano_a_la_vista() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    app.libro.gastos = {gasto(3, 10)};
    app.libro.ultimo_id = 100;
    prueba::ir(app, Pantalla::Anotar);
    QCoreApplication::processEvents();
    HALLAR(b, Pulsable, &app, "borrar-Gasto(3)");
    borrar_con_el_teclado(app, b, Qt::Key_Space);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    asentar();
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco && foco->isVisible());
    QVERIFY(app.isAncestorOf(foco));
    QVERIFY(a_la_vista(foco));

    // A card's only payment: a control of the list in view, not the next card's payment.
    Deuda d = prueba::deuda(3, 100000, prueba::dia_de_diciembre(20));
    prueba::pagar(d, 10, 100);
    Deuda otra = prueba::deuda(4, 100000, prueba::dia_de_diciembre(21));
    prueba::pagar(otra, 13, 100);
    prueba::mostrar_deudas(app, {d, otra});
    HALLAR(pago, Pulsable, &app, "borrar-Pago(10)");
    borrar_con_el_teclado(app, pago, Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    asentar();
    foco = QApplication::focusWidget();
    QVERIFY(foco && a_la_vista(foco));
    QVERIFY(foco->objectName() != QStringLiteral("borrar-Pago(13)"));
  }

  // A refused delete keeps the focus on its button, disarmed.
  void un_borrado_rechazado_deja_el_foco() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    app.libro.gastos = {gasto(3, 10), gasto(4, 9)};
    Deuda d = prueba::deuda_de_gasto(6, 3, "Juan", 100, 1);
    prueba::pagar(d, 7, 50);
    app.libro.deudas = {d};
    app.libro.ultimo_id = 100;
    prueba::ir(app, Pantalla::Anotar);
    QCoreApplication::processEvents();
    HALLAR(b, Pulsable, &app, "borrar-Gasto(3)");
    borrar_con_el_teclado(app, b, Qt::Key_Space);
    QTRY_VERIFY(!app.por_borrar);
    asentar();
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QCOMPARE(foco->objectName(), QStringLiteral("borrar-Gasto(3)"));
  }
};

QTEST_MAIN(FocoTrasBorrarTest)
#include "foco_tras_borrar_test.moc"
