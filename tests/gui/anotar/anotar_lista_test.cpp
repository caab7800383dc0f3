// Today's list on "Anotar": purchase rows showing what was typed, exactly, and the list
// following the book when it holds odd records.
#include "anotar_ayuda.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// The visible rows of purchase `id`, counted by their edit buttons.
int filas_de(QWidget* raiz, Id id) {
  int n = 0;
  for (QWidget* w : raiz->findChildren<QWidget*>(QStringLiteral("editar-%1").arg(id))) n += w->isVisibleTo(raiz);
  return n;
}

}  // namespace

class AnotarListaTest : public QObject {
  Q_OBJECT
 private slots:
  // Texts that look like markup are the user's words: a row shows every character of them.
  void los_textos_del_usuario_se_ven_tal_cual_data() {
    QTest::addColumn<QString>("detalle");
    QTest::addColumn<QString>("lugar");
    QTest::addColumn<QString>("cuenta");
    QTest::addColumn<QString>("acreedor");
    QTest::newRow("etiquetas") << "Cable <b>HDMI</b>" << "<i>Coto</i>" << "<u>Caja</u>" << "<p>Juan";
    QTest::newRow("entidades") << "Vasos &lt;x&gt;" << "A &amp; B" << "Caja &lt;1&gt;" << "&lt;Ana&gt;";
  }
  void los_textos_del_usuario_se_ven_tal_cual() {
    QFETCH(QString, detalle);
    QFETCH(QString, lugar);
    QFETCH(QString, cuenta);
    QFETCH(QString, acreedor);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.cuentas[0].nombre = cuenta.toStdString();
    const std::string quien = acreedor.toStdString();
    app.libro.gastos = {Gasto{3, prueba::ahora_fijo, detalle.toStdString(), lugar.toStdString(), {{1, 100}}, 500}};
    app.libro.deudas = {prueba::deuda_de_gasto(4, 3, quien.c_str(), 500, 1)};
    app.libro.ultimo_id = 4;
    app.refrescar();
    QWidget* editar = prueba::buscar(&app, QStringLiteral("editar-3"));
    QVERIFY(editar);
    const QStringList esperados = {detalle, "mar 16/12 10:30 · " + lugar, cuenta + " $1",
                                   "Prestada (" + acreedor + ") $5"};
    for (const QString& texto : esperados) {
      QLabel* hallada = nullptr;
      for (QLabel* l : editar->parentWidget()->findChildren<QLabel*>()) {
        if (l->text() == texto) hallada = l;
      }
      QVERIFY2(hallada, qPrintable(texto));
      // What the label shows, as a selection of all of it reads it: markup would leave less.
      hallada->setTextInteractionFlags(Qt::TextSelectableByMouse);
      hallada->setSelection(0, static_cast<int>(texto.size()));
      QCOMPARE(hallada->selectedText(), texto);
    }
  }

  // A hand-edited document may give two purchases one identifier: each gets one row, and
  // rebuilding the list leaves no row of an earlier drawing behind.
  void dos_compras_con_el_mismo_id() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.gastos = {Gasto{3, prueba::ahora_fijo, "Pan", "", {{1, 100}}, 0},
                        Gasto{3, prueba::ahora_fijo, "Leche", "", {{1, 200}}, 0}};
    app.libro.ultimo_id = 3;
    app.refrescar();
    QCOMPARE(filas_de(&app, 3), 2);
    app.libro.gastos.push_back(Gasto{4, prueba::ahora_fijo, "Café", "", {{1, 300}}, 0});
    app.refrescar();
    QCOMPARE(filas_de(&app, 3), 2);
    QCOMPARE(filas_de(&app, 4), 1);
    app.libro.gastos.erase(app.libro.gastos.begin());
    app.refrescar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(filas_de(&app, 3), 1);
    QVERIFY(prueba::se_lee(&app, "Leche"));
    QVERIFY(!prueba::se_lee(&app, "Pan"));
  }
};

QTEST_MAIN(AnotarListaTest)
#include "anotar_lista_test.moc"
