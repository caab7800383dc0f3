// The period's purchases on "Resumen": newest first, edited and deleted as on "Anotar", and
// a long list built as the page is scrolled down to it.
#include "resumen_ayuda.hpp"
#include "ui/resumen/lista_del_periodo.hpp"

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

  // Sixty purchases in the week: the rows below the fold are built as the page goes down to
  // them, every one is reached, and a refresh leaves the page where it was.
  void una_lista_larga_se_arma_al_bajar() {
    Entorno e;
    TarveloApp& app = e.abrir();
    for (Id id = 3; id < 63; ++id) app.libro.gastos.push_back(compra(id, 15 + id % 7, 100 * id, 1, id % 24));
    app.libro.ultimo_id = 62;
    ver_resumen(app);
    HALLAR(lista, ListaDelPeriodo, &app, QString());
    QTRY_VERIFY(ids_listados(&app).size() >= 1);
    const qsizetype al_principio = ids_listados(&app).size();
    QVERIFY2(al_principio < 60, qPrintable(QString::number(al_principio)));
    QVERIFY(prueba::bajar_hasta_el_final(&app));
    QCOMPARE(ids_listados(&app).size(), 60);
    QCOMPARE(lista->construidas(), 60u);

    // A refresh (arming a row's delete) keeps every row shown and the position.
    QScrollBar* barra = prueba::buscar<QScrollArea>(&app, "resumen-scroll")->verticalScrollBar();
    barra->setValue(barra->maximum() / 2);
    const int donde = barra->value();
    app.marcar_para_borrar(Registro{Registro::Tipo::Gasto, 40});
    app.refrescar();
    QApplication::processEvents();
    QCOMPARE(barra->value(), donde);
    QVERIFY(ids_listados(&app).size() >= 30);

    // Another period starts over from the rows that are in view.
    barra->setValue(0);
    prueba::pulsar(prueba::buscar(&app, "periodo-anterior"));
    prueba::pulsar(prueba::buscar(&app, "periodo-siguiente"));
    QTRY_VERIFY(lista->construidas() < 60u);
  }
};

QTEST_MAIN(ResumenListaTest)
#include "resumen_lista_test.moc"
