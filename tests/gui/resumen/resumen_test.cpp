// "Resumen" with today fixed on Tuesday 16 December 2025: the period shown and how to move
// it, the comparison, the figures, the chart, incomes and losses.
#include <limits>

#include "resumen_ayuda.hpp"

using namespace tarvelo;
using prueba::Entorno;
using prueba::compra;
using prueba::texto_de;
using prueba::ver_resumen;

namespace {

constexpr QRgb violeta = 0xB084F5;
constexpr QRgb ambar = 0xF5B942;
constexpr QRgb vacia = 0x262626;

void presionar(QWidget* raiz, const char* id, int veces = 1) {
  Pulsable* b = prueba::buscar<Pulsable>(raiz, QString::fromUtf8(id));
  QVERIFY2(b, id);
  for (int i = 0; i < veces; ++i) prueba::pulsar(b);
}

BarraDelDia* barra(QWidget* raiz, int i) { return prueba::buscar<BarraDelDia>(raiz, QStringLiteral("barra-%1").arg(i)); }

}  // namespace

class ResumenTest : public QObject {
  Q_OBJECT
 private slots:
  // The current week against the one before; one press back shows that one. Neither the
  // arrows nor the options touch the status or the pending delete.
  void la_semana_actual_y_la_anterior() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 15, 100000), compra(4, 10, 150000), compra(5, 22, 700), compra(6, 7, 100)});
    QCOMPARE(texto_de(&app, "periodo"), QStringLiteral("lun 15/12 – dom 21/12"));
    QCOMPARE(texto_de(&app, "total-periodo"), QStringLiteral("$1.000"));
    QCOMPARE(texto_de(&app, "comparacion"), QStringLiteral("$500 menos que la semana anterior"));
    QVERIFY(prueba::se_ve(&app, "editar-3"));
    QVERIFY(!prueba::se_ve(&app, "editar-4") && !prueba::se_ve(&app, "editar-5"));

    app.poner_aviso(Aviso::Tipo::Info, "Anotado: $1");
    app.por_borrar = Registro{Registro::Tipo::Gasto, 3};
    presionar(&app, "periodo-anterior");
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("lun 08/12 – dom 14/12"));
    QCOMPARE(app.periodo_atras, 1u);
    QCOMPARE(texto_de(&app, "total-periodo"), QStringLiteral("$1.500"));
    QCOMPARE(texto_de(&app, "comparacion"), QStringLiteral("$1.499 más que la semana anterior"));
    QVERIFY(prueba::se_ve(&app, "editar-4"));
    QVERIFY(!prueba::se_ve(&app, "editar-3"));
    presionar(&app, "periodo-siguiente");
    presionar(&app, "Semana");
    presionar(&app, "Mes");
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("diciembre 2025"));
    QVERIFY(app.aviso && app.aviso->texto == "Anotado: $1");
    QVERIFY(app.por_borrar == (Registro{Registro::Tipo::Gasto, 3}));
    QVERIFY(prueba::se_ve(&app, "aviso"));
  }

  // A step changes every figure far from the arrows that keep the focus: screen readers are
  // told the new period and its total; the first showing and a step that changes nothing say
  // nothing.
  void cada_periodo_nuevo_se_dice_con_su_total() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 15, 100000), compra(4, 10, 150000)});
    QCOMPARE(prueba::anunciado(&app), QString());
    presionar(&app, "periodo-anterior");
    QTRY_COMPARE(prueba::anunciado(&app), QStringLiteral("lun 08/12 – dom 14/12: gastaste $1.500"));
    presionar(&app, "periodo-siguiente");
    QTRY_COMPARE(prueba::anunciado(&app), QStringLiteral("lun 15/12 – dom 21/12: gastaste $1.000"));
    presionar(&app, "Mes");
    QTRY_COMPARE(prueba::anunciado(&app), QStringLiteral("diciembre 2025: gastaste $2.500"));

    prueba::olvidar_anuncio(&app);
    presionar(&app, "periodo-siguiente");  // already the current month
    presionar(&app, "Mes");
    prueba::ir(app, Pantalla::Anotar);
    prueba::ver_resumen(app);
    QCOMPARE(prueba::anunciado(&app), QString());
  }

  void meses_hacia_atras_data() {
    QTest::addColumn<uint>("atras");
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("este mes") << 0u << "diciembre 2025";
    QTest::newRow("uno atrás") << 1u << "noviembre 2025";
    QTest::newRow("doce atrás") << 12u << "diciembre 2024";
    QTest::newRow("el tope") << 600u << "diciembre 1975";
  }
  void meses_hacia_atras() {
    QFETCH(uint, atras);
    QFETCH(QString, etiqueta);
    Entorno e;
    TarveloApp& app = e.abrir();
    ver_resumen(app);
    app.periodo = Periodo::Mes;
    app.periodo_atras = atras;
    app.refrescar();
    QCOMPARE(texto_de(&app, "periodo"), etiqueta);
  }

  // The options show the period as it is after every refresh, however it was changed.
  void elegir_el_periodo_vuelve_al_actual() {
    Entorno e;
    TarveloApp& app = e.abrir();
    ver_resumen(app);
    HALLAR(semana, Pulsable, &app, "Semana");
    HALLAR(mes, Pulsable, &app, "Mes");
    QVERIFY(semana->elegido() && !mes->elegido());
    presionar(&app, "periodo-anterior", 5);
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("lun 10/11 – dom 16/11"));
    prueba::pulsar(mes);
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("diciembre 2025"));
    QCOMPARE(app.periodo_atras, 0u);
    QVERIFY(mes->elegido() && !semana->elegido());
    presionar(&app, "periodo-anterior", 3);
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("septiembre 2025"));
    prueba::pulsar(mes);  // the option already chosen also comes back to the current month
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("diciembre 2025"));
    app.periodo = Periodo::Semana;  // changed from elsewhere: the options follow on the next refresh
    app.refrescar();
    QVERIFY(semana->elegido() && !mes->elegido());
  }

  void las_flechas_se_detienen_en_los_extremos() {
    Entorno e;
    TarveloApp& app = e.abrir();
    ver_resumen(app);
    presionar(&app, "periodo-siguiente");
    QCOMPARE(app.periodo_atras, 0u);
    app.refrescar();
    QCOMPARE(texto_de(&app, "periodo"), QStringLiteral("lun 15/12 – dom 21/12"));
    presionar(&app, "periodo-anterior", 601);
    QCOMPARE(app.periodo_atras, 600u);
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("lun 16/06 – dom 22/06"));
    QVERIFY(prueba::se_ve(&app, "periodo-anterior") && prueba::se_ve(&app, "periodo-siguiente"));
  }

  // Quick clicks on an arrow each step, even when they come as a double-click.
  void un_doble_clic_en_la_flecha_da_dos_pasos() {
    Entorno e;
    TarveloApp& app = e.abrir();
    ver_resumen(app);
    HALLAR(anterior, QWidget, &app, QStringLiteral("periodo-anterior"));
    prueba::doble_clic(anterior);
    QTRY_COMPARE(app.periodo_atras, 2u);
  }

  void el_periodo_sigue_al_cambiar_de_pagina() {
    Entorno e;
    TarveloApp& app = e.abrir();
    ver_resumen(app);
    presionar(&app, "Mes");
    presionar(&app, "periodo-anterior", 2);
    prueba::ir(app, Pantalla::Plata);
    ver_resumen(app);
    QCOMPARE(texto_de(&app, "periodo"), QStringLiteral("octubre 2025"));
  }

  // $100 is the week's largest day: 90 px; $1 keeps the 4 px minimum; an empty day is a
  // grey 2 px line, today too. Today with money is amber.
  void las_barras_de_la_semana() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 15, 10000), compra(4, 17, 100)});
    struct Esperada {
      int alto;
      QRgb color;
      const char* arriba;
      const char* abajo;
    };
    const Esperada esperadas[] = {{90, violeta, "$100", "lun 15/12"}, {2, vacia, " ", "mar 16/12"},
                                  {4, violeta, "$1", "mié 17/12"},    {2, vacia, " ", "jue 18/12"}};
    for (int i = 0; i < 4; ++i) {
      BarraDelDia* b = barra(&app, i);
      QVERIFY(b);
      QCOMPARE(b->alto(), esperadas[i].alto);
      QCOMPARE(b->color(), esperadas[i].color);
      QVERIFY(prueba::pinta_color(b, QColor(esperadas[i].color)));
      QCOMPARE(texto_de(&app, QStringLiteral("monto-dia-%1").arg(i)), QString::fromUtf8(esperadas[i].arriba));
      QCOMPARE(texto_de(&app, QStringLiteral("dia-%1").arg(i)), QString::fromUtf8(esperadas[i].abajo));
    }
    QVERIFY(barra(&app, 6) && !barra(&app, 7));
    // The bar is never wider than 34 px, however wide its column.
    BarraDelDia* mayor = barra(&app, 0);
    QVERIFY(mayor->width() > 34);
    const QImage img = mayor->grab().toImage();
    int pintados = 0;
    for (int x = 0; x < img.width(); ++x) pintados += img.pixelColor(x, img.height() / 2) == QColor(violeta);
    QVERIFY2(pintados > 20 && pintados <= 34, qPrintable(QString::number(pintados)));

    app.libro.gastos.push_back(compra(5, 16, 500));
    app.refrescar();
    QCOMPARE(barra(&app, 1)->color(), ambar);
    QVERIFY(prueba::pinta_color(barra(&app, 1), QColor(ambar)));
  }

  // Amounts wider than their column are read whole, over the column, and neighbours never
  // run into each other.
  void los_montos_largos_se_leen_enteros() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    prueba::ver_resumen_con(app, {compra(3, 15, 11480050), compra(4, 16, 121647252), compra(5, 17, 99999999),
                                  compra(6, 18, 123456789), compra(7, 21, 100)});
    QApplication::processEvents();
    int derecha_anterior = -1;  // where the ink of the amount before ends
    for (int i = 0; i < 7; ++i) {
      HALLAR(monto, QLabel, &app, QStringLiteral("monto-dia-%1").arg(i));
      const int tinta = monto->fontMetrics().horizontalAdvance(monto->text());
      QVERIFY2(tinta <= monto->width(), qPrintable(monto->text()));
      const int centro = monto->mapTo(&app, monto->rect().center()).x();
      QVERIFY2(centro - tinta / 2 > derecha_anterior, qPrintable(monto->text()));
      derecha_anterior = centro + tinta / 2;
    }
    QCOMPARE(prueba::texto_de(&app, "monto-dia-1"), QStringLiteral("$1.216.472,52"));
  }

  // However wide the amounts a day can hold, no two of them run into each other and each is
  // read whole: every other one goes a line up, or more lines when even that is not enough.
  void los_montos_mas_anchos_no_se_pisan_data() {
    QTest::addColumn<std::vector<Monto>>("montos");  // Monday to Sunday
    constexpr Monto cien_mil_millones = 10'000'000'000'000;
    constexpr Monto el_mayor = std::numeric_limits<Monto>::max();
    QTest::newRow("dos de cien mil millones juntos") << std::vector<Monto>{cien_mil_millones, cien_mil_millones, 0, 0, 0, 0, 0};
    QTest::newRow("cien mil millones, el lunes y el miércoles")
        << std::vector<Monto>{cien_mil_millones, 100, cien_mil_millones, 0, 0, 0, 0};
    QTest::newRow("los más anchos, cada día") << std::vector<Monto>(7, el_mayor);
    QTest::newRow("los más anchos en los bordes")
        << std::vector<Monto>{el_mayor, 100, el_mayor, 0, el_mayor, 100, el_mayor};
  }
  void los_montos_mas_anchos_no_se_pisan() {
    QFETCH(std::vector<Monto>, montos);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    Registros<Gasto> gastos;
    for (unsigned d = 0; d < 7; ++d) {
      if (montos[d] > 0) gastos.push_back(compra(Id(3 + d), 15 + d, montos[d]));
    }
    prueba::ver_resumen_con(app, gastos);
    QApplication::processEvents();
    std::vector<std::pair<QString, QRect>> tintas;
    for (int i = 0; i < 7; ++i) {
      HALLAR(monto, QLabel, &app, QStringLiteral("monto-dia-%1").arg(i));
      if (monto->text().trimmed().isEmpty()) continue;
      const QFontMetrics medida = monto->fontMetrics();
      const int ancho = medida.horizontalAdvance(monto->text());
      QVERIFY2(ancho <= monto->width() && medida.height() <= monto->height(), qPrintable(monto->text()));
      const QRect caja(monto->mapTo(&app, QPoint(0, 0)), monto->size());
      tintas.emplace_back(monto->text(), QRect(caja.center().x() - ancho / 2, caja.y(), ancho, caja.height()));
    }
    for (std::size_t a = 0; a < tintas.size(); ++a) {
      for (std::size_t b = a + 1; b < tintas.size(); ++b) {
        QVERIFY2(!tintas[a].second.intersects(tintas[b].second),
                 qPrintable(QStringLiteral("%1 runs into %2").arg(tintas[a].first, tintas[b].first)));
      }
    }
  }

  // A month: day 1 and every fifth day are numbered, nothing above the bars, one column per day.
  void las_columnas_del_mes() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ver_resumen_con(app, {compra(3, 31, 5000)});
    presionar(&app, "Mes");
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("diciembre 2025"));
    QStringList numerados;
    for (int i = 0; i < 31; ++i) {
      const QString rotulo = texto_de(&app, QStringLiteral("dia-%1").arg(i));
      if (rotulo != " ") numerados << rotulo;
      QVERIFY(!prueba::se_ve(&app, QStringLiteral("monto-dia-%1").arg(i)));
    }
    QCOMPARE(numerados, (QStringList{"1", "5", "10", "15", "20", "25", "30"}));
    QCOMPARE(barra(&app, 30)->alto(), 90);
    QCOMPARE(barra(&app, 15)->color(), vacia);  // today, with nothing spent
    presionar(&app, "periodo-anterior");
    QTRY_COMPARE(texto_de(&app, "periodo"), QStringLiteral("noviembre 2025"));
    QVERIFY(barra(&app, 29) && !barra(&app, 30));
  }

  // What each person paid, what was borrowed, what came in (initial balances left out) and
  // what was lost, red only when something was.
  void cifras_ingresos_y_plata_perdida() {
    Entorno e;
    TarveloApp& app = e.abrir();
    Libro& l = app.libro;
    l.nombre_ella = "Ana";
    l.nombre_yo = "Juan";
    Gasto g = compra(3, 15, 10000);
    g.salio.push_back({2, 5000});
    g.prestado = 3000;
    l.gastos = {g};
    const FechaHora lunes = g.fecha;
    l.ingresos = {Ingreso{4, lunes, 2, TipoIngreso::Sueldo, 100000, ""},
                  Ingreso{5, lunes, 1, TipoIngreso::SaldoInicial, 50000, ""},
                  Ingreso{6, lunes, 1, TipoIngreso::Otro, 2000, ""}};
    l.ajustes = {Ajuste{7, lunes, 1, 900}};
    l.ultimo_id = 7;
    ver_resumen(app);
    QCOMPARE(texto_de(&app, "total-periodo"), QStringLiteral("$180"));
    QCOMPARE(texto_de(&app, "gastado-ella"), QStringLiteral("$100"));
    QCOMPARE(texto_de(&app, "gastado-yo"), QStringLiteral("$50"));
    QCOMPARE(texto_de(&app, "total-prestado"), QStringLiteral("$30"));
    QVERIFY(prueba::se_lee(&app, "Ana") && prueba::se_lee(&app, "Juan") && prueba::se_lee(&app, "Prestada"));
    QCOMPARE(texto_de(&app, "entro"), QStringLiteral("Entró: Ana $20 · Juan $1.000"));
    HALLAR(perdido, QLabel, &app, "perdido");
    QCOMPARE(perdido->text(), QStringLiteral("Plata perdida: $0"));
    QVERIFY(!prueba::pinta_color(perdido, QColor(0xFF8C97)));

    l.ajustes.push_back(Ajuste{8, lunes, 2, -2000});
    app.refrescar();
    QCOMPARE(perdido->text(), QStringLiteral("Plata perdida: $20"));
    QVERIFY(prueba::pinta_color(perdido, QColor(0xFF8C97)));
    l.ajustes.pop_back();
    app.refrescar();
    QVERIFY(!prueba::pinta_color(perdido, QColor(0xFF8C97)));
  }

  void un_periodo_sin_compras() {
    Entorno e;
    TarveloApp& app = e.abrir();
    ver_resumen(app);
    QCOMPARE(texto_de(&app, "total-periodo"), QStringLiteral("$0"));
    QCOMPARE(texto_de(&app, "comparacion"), QString());
    for (const char* id : {"gastado-ella", "gastado-yo", "total-prestado"}) QCOMPARE(texto_de(&app, id), QStringLiteral("$0"));
    QCOMPARE(texto_de(&app, "entro"), QStringLiteral("Entró: Ella $0 · Yo $0"));
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(barra(&app, i)->alto(), 2);
      QCOMPARE(barra(&app, i)->color(), vacia);
    }
    QVERIFY(prueba::se_ve(&app, "sin-compras"));
    QCOMPARE(texto_de(&app, "sin-compras"), QStringLiteral("No hay compras anotadas en este período."));
  }
};

QTEST_MAIN(ResumenTest)
#include "resumen_test.moc"
