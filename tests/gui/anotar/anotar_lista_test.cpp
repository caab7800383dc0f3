// Today's list on "Anotar": purchase rows showing what was typed, exactly, and the list
// following the book when it holds odd records.
#include <algorithm>

#include <QTextLayout>

#include "anotar_ayuda.hpp"
#include "ui/piezas/piezas.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// The visible rows of purchase `id`, counted by their edit buttons.
int filas_de(QWidget* raiz, Id id) {
  int n = 0;
  for (QWidget* w : raiz->findChildren<QWidget*>(QStringLiteral("editar-%1").arg(id))) n += w->isVisibleTo(raiz);
  return n;
}

// Today's one purchase, 3, as the data row gives it: on the first account, renamed `cuenta`,
// with `prestado` borrowed from `acreedor` (debt 4, in `cuotas` installments).
void una_compra_de_hoy(TarveloApp& app, const QString& detalle, const QString& lugar, const QString& cuenta,
                       const QString& acreedor, std::vector<Parte> partes, Monto prestado, std::uint32_t cuotas) {
  app.libro.cuentas[0].nombre = cuenta.toStdString();
  const std::string quien = acreedor.toStdString();
  app.libro.gastos = {Gasto{3, prueba::ahora_fijo, detalle.toStdString(), lugar.toStdString(), std::move(partes), prestado}};
  app.libro.deudas = {prueba::deuda_de_gasto(4, 3, quien.c_str(), prestado, cuotas)};
  app.libro.ultimo_id = 4;
  app.refrescar();
}

// Whether `w` is drawn whole inside `fila`: within its rectangle, and as tall as its text
// needs at the width it was given.
bool entera(QWidget* w, QWidget* fila) {
  const QRect r(w->mapTo(fila, QPoint()), w->size());
  int necesita = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
  // A wrapped text needs its lines broken inside a word that is longer than a line.
  auto* texto = qobject_cast<QLabel*>(w);
  if (texto != nullptr && texto->wordWrap()) {
    QTextLayout capa(texto->text(), texto->font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    capa.setTextOption(opcion);
    qreal alto = 0;
    capa.beginLayout();
    for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
      l.setLineWidth(texto->contentsRect().width());
      alto += l.height();
    }
    capa.endLayout();
    necesita = std::max(necesita, static_cast<int>(alto));
  }
  return fila->rect().contains(r) && w->height() >= necesita;
}

// What a row needs: its texts and pills one above the other, its paddings and gaps.
int alto_necesario(QWidget* fila) {
  int alto = 2 * 10 + 2 * 4;
  for (QLabel* l : fila->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (l->wordWrap()) alto += l->heightForWidth(l->width());
  }
  QRect pildoras;
  for (Pildora* p : fila->findChildren<Pildora*>()) pildoras |= p->geometry();
  return alto + pildoras.height() + 4;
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
    una_compra_de_hoy(app, detalle, lugar, cuenta, acreedor, {{1, 100}}, 500, 1);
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

  // At the smallest window a row shows its whole description, place and pills however long
  // they are, and is no taller than they need.
  void una_fila_muestra_todo_su_texto_data() {
    QTest::addColumn<QString>("detalle");
    QTest::addColumn<QString>("lugar");
    QTest::addColumn<QString>("cuenta");
    QTest::addColumn<QString>("acreedor");
    const QString frase = QStringLiteral("Regalo de cumpleaños para la abuela: una bufanda de lana, dos libros de "
                                         "cocina y una caja de alfajores de maicena ");
    QTest::newRow("tres líneas") << frase + frase << frase << "Efectivo" << "Juan";
    QTest::newRow("pegada muy larga") << frase.repeated(40) << "Coto" << "Efectivo" << "Juan";
    QTest::newRow("una palabra pegada") << "https://www.mercadolibre.com.ar/" + QString("abcdefghij").repeated(30) << "Coto"
                                        << "Efectivo" << "Juan";
    QTest::newRow("píldoras largas") << "Pan" << ""
                                     << "Cuenta corriente en pesos del Banco de la Nación Argentina, sucursal Centro"
                                     << "Juan Bautista Fernández de la Santísima Trinidad y Echeverría";
  }
  void una_fila_muestra_todo_su_texto() {
    QFETCH(QString, detalle);
    QFETCH(QString, lugar);
    QFETCH(QString, cuenta);
    QFETCH(QString, acreedor);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    una_compra_de_hoy(app, detalle, lugar, cuenta, acreedor, {{1, 123456789012}, {2, 100}}, 98765432100, 12);
    QWidget* editar = prueba::buscar(&app, QStringLiteral("editar-3"));
    QVERIFY(editar);
    QWidget* fila = editar->parentWidget();
    auto todo_entero = [fila] {
      const QList<QWidget*> partes = fila->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
      return std::all_of(partes.begin(), partes.end(), [fila](QWidget* w) { return w->isHidden() || entera(w, fila); });
    };
    QTRY_VERIFY(todo_entero());
    QVERIFY2(fila->height() <= alto_necesario(fila) + 4,
             qPrintable(QStringLiteral("%1 > %2").arg(fila->height()).arg(alto_necesario(fila))));
    // The list is as tall as its rows: nothing below the last one is cut off.
    QWidget* lista = fila->parentWidget();
    QTRY_VERIFY(lista->height() > fila->geometry().bottom());
  }

  // A hand-edited document may give two purchases one identifier: each gets one row, and
  // rebuilding the list leaves no row of an earlier drawing behind.
  void dos_compras_con_el_mismo_id() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(920, 1600);  // every row in view: a refresh builds only those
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
