// The period's purchases on "Resumen": newest first, edited and deleted as on "Anotar", and
// a long list whose rows are built near the screen while its whole height is known at once.
#include "resumen_ayuda.hpp"
#include <QAccessible>

#include "ui/anotar/anotar_logica.hpp"
#include "ui/piezas/lista.hpp"

using namespace tarvelo;
using prueba::Entorno;
using prueba::compra;
using prueba::ver_resumen;

namespace {

// The ids of the listed purchases, top to bottom.
QList<Id> ids_listados(QWidget* raiz) {
  QList<std::pair<int, Id>> filas;
  for (Pulsable* b : raiz->findChildren<Pulsable*>()) {
    if (!b->objectName().startsWith("editar-") || !b->isVisibleTo(raiz)) continue;
    filas.append({b->mapTo(raiz, QPoint(0, 0)).y(), b->objectName().mid(7).toULongLong()});
  }
  std::sort(filas.begin(), filas.end());
  QList<Id> ids;
  for (const auto& [y, id] : filas) ids.append(id);
  return ids;
}

// The book's purchases in the order the list shows them.
std::vector<const Gasto*> en_orden(const Libro& libro) {
  std::vector<const Gasto*> orden;
  for (const Gasto& g : libro.gastos) orden.push_back(&g);
  ordenar_gastos(orden);
  return orden;
}

}  // namespace

class ResumenListaTest : public QObject {
  Q_OBJECT
 private slots:
  // Newest first; two purchases at the same moment keep their book order.
  void las_compras_del_periodo_mas_nuevas_primero() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 15, 100, 1, 9), compra(4, 21, 100, 1, 8), compra(5, 16, 100, 1, 20),
                                  compra(6, 15, 100, 1, 9), compra(7, 14, 100, 1, 23), compra(8, 22, 100, 1, 0)});
    QVERIFY(prueba::bajar_hasta_el_final(&app));
    QCOMPARE(ids_listados(&app), (QList<Id>{4, 5, 3, 6}));
    QVERIFY(!prueba::se_ve(&app, "sin-compras"));
    QVERIFY(prueba::fila_de(&app, 5).contains("mar 16/12 20:00"));
  }

  void editar_desde_el_resumen_lleva_a_anotar() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 15, 123400)});
    HALLAR(editar, Pulsable, &app, "editar-3");
    prueba::pulsar(editar);
    QCOMPARE(app.pantalla, Pantalla::Anotar);
    QCOMPARE(app.form_gasto.editando, std::optional<Id>(3));
    QCOMPARE(app.form_gasto.campo_detalle->text(), QStringLiteral("Compra 3"));
    QCOMPARE(app.form_gasto.renglones[0].campo_monto->text(), QStringLiteral("1.234"));
    QTRY_VERIFY(prueba::se_ve(&app, "anotar-scroll"));
  }

  // The first press arms the row's button, the second deletes: the row, the total and the
  // bar follow.
  void borrar_en_dos_pasos() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 15, 10000), compra(4, 17, 2500)});
    HALLAR(borrar, Pulsable, &app, "borrar-Gasto(3)");
    prueba::pulsar(borrar);
    QTRY_VERIFY(prueba::armado(borrar));
    QVERIFY(!app.aviso);
    prueba::pulsar(borrar);
    QTRY_VERIFY(!prueba::se_ve(&app, "editar-3"));
    QCOMPARE(app.aviso->texto, std::string("Borrado"));
    QCOMPARE(prueba::texto_de(&app, "total-periodo"), QStringLiteral("$25"));
    QCOMPARE(prueba::buscar<BarraDelDia>(&app, "barra-2")->alto(), 90);
    QVERIFY(prueba::se_ve(&app, "editar-4"));
    QVERIFY(prueba::se_ve(&app, "aviso"));
  }

  // A busy month: the page is as tall as the whole list from the start, one drag of the
  // scroll bar reaches the month's first purchase, and only rows near the screen are built.
  void un_mes_lleno_muestra_todo_su_alto_de_una_vez() {
    Entorno e;
    TarveloApp& app = e.abrir();
    for (Id id = 3; id < 372; ++id) app.libro.gastos.push_back(compra(id, 1 + id % 16, 100 * id, 1, id % 24));
    app.libro.ultimo_id = 371;
    app.periodo = Periodo::Mes;
    ver_resumen(app);
    QApplication::processEvents();
    HALLAR(lista, ListaDeFilas, &app, QString());
    QCOMPARE(lista->cuantas(), 369u);
    QVERIFY2(lista->construidas() < 40, qPrintable(QString::number(lista->construidas())));
    QScrollArea* area = prueba::buscar<QScrollArea>(&app, "resumen-scroll");
    QScrollBar* barra = area->verticalScrollBar();
    const int fondo = lista->mapTo(area->widget(), lista->lugar(368).bottomLeft()).y();
    QVERIFY2(barra->maximum() + area->viewport()->height() > fondo,
             qPrintable(QStringLiteral("%1 / %2").arg(barra->maximum()).arg(fondo)));

    // The oldest purchase is the last row: one drag down shows it.
    const std::vector<const Gasto*> orden = en_orden(app.libro);
    barra->setValue(barra->maximum());
    QApplication::processEvents();
    QApplication::processEvents();
    QCOMPARE(barra->value(), barra->maximum());
    QWidget* editar = nullptr;
    for (QWidget* w : app.findChildren<QWidget*>(QStringLiteral("editar-%1").arg(orden.back()->id))) {
      if (w->isVisibleTo(&app)) editar = w;
    }
    QVERIFY(editar != nullptr);
    QVERIFY(area->viewport()->rect().contains(editar->mapTo(area->viewport(), QPoint(0, 0))));
    QVERIFY(lista->construidas() < 60);

    // A refresh (arming a row's delete) keeps the position.
    barra->setValue(barra->maximum() / 2);
    QApplication::processEvents();
    const int donde = barra->value();
    app.marcar_para_borrar(Registro{Registro::Tipo::Gasto, 200});
    app.refrescar();
    QApplication::processEvents();
    QCOMPARE(barra->value(), donde);
  }

  // A step to another period builds only the rows that are in view, not those around it
  // that nobody sees yet; a scroll step then builds those half a screen on, before they come in.
  void un_paso_de_periodo_arma_solo_las_filas_a_la_vista() {
    Entorno e;
    TarveloApp& app = e.abrir();
    for (Id id = 3; id < 123; ++id) {
      app.libro.gastos.push_back(compra(id, id < 63 ? 15 + id % 7 : 8 + id % 7, 100 * id, 1, id % 24));
    }
    app.libro.ultimo_id = 122;
    ver_resumen(app);
    HALLAR(lista, ListaDeFilas, &app, QString());
    QScrollArea* area = prueba::buscar<QScrollArea>(&app, "resumen-scroll");
    QScrollBar* barra = area->verticalScrollBar();
    const int alto = area->viewport()->height();
    // The list's top in the middle of the view.
    barra->setValue(lista->mapTo(area->widget(), QPoint(0, 0)).y() - alto / 2);
    QApplication::processEvents();
    const auto vista = [&] { return QRect(lista->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size()); };
    QVERIFY(vista().top() < 0);

    prueba::pulsar(&app, QStringLiteral("periodo-anterior"));
    QTRY_COMPARE(app.periodo_atras, 1u);
    QApplication::processEvents();
    QCOMPARE(lista->cuantas(), 60u);
    std::size_t a_la_vista = 0;
    for (std::size_t i = 0; i < lista->cuantas(); ++i) {
      const bool se_ve = lista->lugar(i).intersects(vista());
      QVERIFY2(se_ve || lista->fila(i) == nullptr, qPrintable(QString::number(i)));
      if (se_ve) {
        QVERIFY2(lista->fila(i) != nullptr, qPrintable(QString::number(i)));
        ++a_la_vista;
      }
    }
    QVERIFY(a_la_vista > 0);

    barra->setValue(barra->value() + barra->singleStep());
    QApplication::processEvents();
    const QRect cerca = vista().adjusted(0, -alto / 2, 0, alto / 2);
    std::size_t mas_abajo = 0;
    for (std::size_t i = 0; i < lista->cuantas(); ++i) {
      if (!lista->lugar(i).intersects(cerca)) continue;
      QVERIFY2(lista->fila(i) != nullptr, qPrintable(QString::number(i)));
      if (!lista->lugar(i).intersects(vista())) ++mas_abajo;
    }
    QVERIFY(mas_abajo > 0);
  }

  // A screen reader finds every row of the list in screen order, built or not.
  void un_lector_de_pantalla_lee_cada_fila_en_orden() {
    Entorno e;
    TarveloApp& app = e.abrir();
    for (Id id = 3; id < 63; ++id) app.libro.gastos.push_back(compra(id, 15 + id % 7, 100 * id, 1, id % 24));
    app.libro.ultimo_id = 62;
    ver_resumen(app);
    HALLAR(lista, ListaDeFilas, &app, QString());
    QVERIFY(lista->construidas() < 60);
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(lista);
    QCOMPARE(acc->role(), QAccessible::List);
    QCOMPARE(acc->childCount(), 60);
    const std::vector<const Gasto*> orden = en_orden(app.libro);
    int sin_construir = 0;
    for (int i = 0; i < 60; ++i) {
      QAccessibleInterface* fila = acc->child(i);
      QVERIFY(fila != nullptr);
      QCOMPARE(acc->indexOfChild(fila), i);
      QCOMPARE(fila->parent()->object(), lista);
      // Built or not, a row reads as an item named by its purchase: readers count them alike.
      QCOMPARE(fila->role(), QAccessible::ListItem);
      QVERIFY2(fila->text(QAccessible::Name).startsWith(QString::fromStdString(orden[i]->detalle + ",")),
               qPrintable(fila->text(QAccessible::Name)));
      if (lista->fila(i) == nullptr) ++sin_construir;
    }
    QVERIFY(sin_construir > 0);
    // A built row is the row's own widget, in its place.
    QCOMPARE(acc->child(0)->object(), lista->fila(0));
  }
};

QTEST_MAIN(ResumenListaTest)
#include "resumen_lista_test.moc"
