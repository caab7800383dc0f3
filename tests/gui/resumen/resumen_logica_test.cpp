// The period, its texts, its purchases and the chart's columns, without a window.
#include <QtTest>

#include "comun/registros_de_prueba.hpp"
#include "ui/resumen/resumen_logica.hpp"

using namespace tarvelo;

// Registers Fecha with Qt's metatype system, which QTest::addColumn<Fecha> and QFETCH(Fecha, ...)
// require before they can carry it in a data row.
Q_DECLARE_METATYPE(tarvelo::Fecha)

namespace {

}  // namespace

// Checks the Resumen helpers as plain functions on fixed dates, with no widget built; HOY_PRUEBA
// is Tuesday 16 December 2025, as the rows built on it show.
class ResumenLogicaTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives today, week or month, how many periods back, the range expected and its label;
  // weeks always run Monday to Sunday.
  void rango_y_etiqueta_del_periodo_data() {
    QTest::addColumn<Fecha>("hoy");
    QTest::addColumn<bool>("mes");
    QTest::addColumn<uint>("atras");
    QTest::addColumn<Fecha>("desde");
    QTest::addColumn<Fecha>("hasta");
    QTest::addColumn<QString>("etiqueta");
    const Fecha martes = HOY_PRUEBA;
    // From Tuesday 16/12 the current week starts on Monday 15/12 and ends on Sunday 21/12.
    QTest::newRow("esta semana") << martes << false << 0u << dia(2025, 12, 15) << dia(2025, 12, 21)
                                 << "lun 15/12 – dom 21/12";
    QTest::newRow("la semana anterior") << martes << false << 1u << dia(2025, 12, 8) << dia(2025, 12, 14)
                                        << "lun 08/12 – dom 14/12";
    QTest::newRow("tres semanas atrás") << martes << false << 3u << dia(2025, 11, 24) << dia(2025, 11, 30)
                                             << "lun 24/11 – dom 30/11";
    // A Sunday is not the start of a new week: the range still begins on the Monday six days
    // before it.
    QTest::newRow("un domingo es el fin de su semana") << dia(2025, 12, 21) << false << 0u << dia(2025, 12, 15)
                                                       << dia(2025, 12, 21) << "lun 15/12 – dom 21/12";
    // 600 weeks are 4200 days back from Monday 15/12/2025, which lands on Monday 16/06/2014; the
    // label shows no year.
    QTest::newRow("600 semanas atrás") << martes << false << 600u << dia(2014, 6, 16) << dia(2014, 6, 22)
                                       << "lun 16/06 – dom 22/06";
    QTest::newRow("este mes") << martes << true << 0u << dia(2025, 12, 1) << dia(2025, 12, 31) << "diciembre 2025";
    QTest::newRow("un mes atrás") << martes << true << 1u << dia(2025, 11, 1) << dia(2025, 11, 30) << "noviembre 2025";
    QTest::newRow("doce meses atrás") << martes << true << 12u << dia(2024, 12, 1) << dia(2024, 12, 31)
                                      << "diciembre 2024";
    // 31 March minus one month is the end of February: never a day of March again.
    QTest::newRow("31 de marzo, un mes atrás") << dia(2025, 3, 31) << true << 1u << dia(2025, 2, 1)
                                               << dia(2025, 2, 28) << "febrero 2025";
    // In a leap year the same step from 31 March ends on 29 February, not 28.
    QTest::newRow("31 de marzo bisiesto") << dia(2024, 3, 31) << true << 1u << dia(2024, 2, 1) << dia(2024, 2, 29)
                                          << "febrero 2024";
    // Ten months back from 31 December is February, so the day is cut to 28 rather than carried
    // into March.
    QTest::newRow("31 de diciembre, diez meses atrás") << dia(2025, 12, 31) << true << 10u << dia(2025, 2, 1)
                                                       << dia(2025, 2, 28) << "febrero 2025";
  }
  void rango_y_etiqueta_del_periodo() {
    QFETCH(Fecha, hoy);
    QFETCH(bool, mes);
    QFETCH(uint, atras);
    QFETCH(Fecha, desde);
    QFETCH(Fecha, hasta);
    QFETCH(QString, etiqueta);
    const Periodo p = mes ? Periodo::Mes : Periodo::Semana;
    // rango_del_periodo returns an optional, and QVERIFY(r) requires every row, even 600 weeks
    // back, to yield a range.
    const std::optional<Rango> r = rango_del_periodo(p, atras, hoy);
    QVERIFY(r);
    QVERIFY(r->desde == desde);
    QVERIFY(r->hasta == hasta);
    // The label is built from the range just computed, so a wrong range also shows up here.
    QCOMPARE(QString::fromStdString(etiqueta_del_periodo(p, *r)), etiqueta);
  }

  // Amounts are in cents: 150000 − 100000 = 50000 reads "$500", and 150050 − 100000 = 50050 reads
  // "$500,50", with a dot for thousands and a comma for decimals.
  void comparacion_data() {
    QTest::addColumn<bool>("mes");
    QTest::addColumn<qint64>("actual");
    QTest::addColumn<qint64>("anterior");
    QTest::addColumn<QString>("texto");
    // When the earlier period is zero the text is empty, even if something was spent now.
    QTest::newRow("nada antes") << false << qint64(100000) << qint64(0) << "";
    QTest::newRow("nada antes ni ahora") << true << qint64(0) << qint64(0) << "";
    QTest::newRow("menos") << false << qint64(100000) << qint64(150000) << "$500 menos que la semana anterior";
    QTest::newRow("menos, un mes") << true << qint64(100000) << qint64(150000) << "$500 menos que el mes anterior";
    QTest::newRow("más") << true << qint64(150050) << qint64(100000) << "$500,50 más que el mes anterior";
    QTest::newRow("igual") << false << qint64(2500) << qint64(2500) << "Igual que la semana anterior";
    QTest::newRow("igual, un mes") << true << qint64(2500) << qint64(2500) << "Igual que el mes anterior";
    // Zero now against 1234567 earlier is still compared: the whole earlier amount reads as less.
    QTest::newRow("nada ahora") << false << qint64(0) << qint64(1234567) << "$12.345,67 menos que la semana anterior";
  }
  void comparacion() {
    QFETCH(bool, mes);
    QFETCH(qint64, actual);
    QFETCH(qint64, anterior);
    QFETCH(QString, texto);
    const Periodo p = mes ? Periodo::Mes : Periodo::Semana;
    QCOMPARE(QString::fromStdString(texto_de_comparacion(p, actual, anterior)), texto);
  }

  // Both ends of the range count whatever the time; the day after does not.
  void gastos_del_periodo_incluye_ambos_extremos() {
    // Purchases 1 and 4 sit one minute outside each end of 15–21 December; 2, 3 and 5 fall inside
    // it.
    const Registros<Gasto> gastos = {
        gasto(1, momento(dia(2025, 12, 14), 23, 59)), gasto(2, momento(dia(2025, 12, 15), 0, 0)),
        gasto(3, momento(dia(2025, 12, 21), 23, 59)), gasto(4, momento(dia(2025, 12, 22), 0, 0)),
        gasto(5, momento(dia(2025, 12, 16), 10, 0))};
    std::vector<Id> ids;
    // Only ids are compared, so the test depends on gastos_del_periodo keeping the input order.
    for (const Gasto* g : gastos_del_periodo(gastos, dia(2025, 12, 15), dia(2025, 12, 21))) ids.push_back(g->id);
    QCOMPARE(ids, (std::vector<Id>{2, 3, 5}));
    // A range whose start is after its end matches nothing.
    QVERIFY(gastos_del_periodo(gastos, dia(2025, 12, 21), dia(2025, 12, 15)).empty());
  }

  // Columns are scaled against 10000, the week's largest day, which fills the full 90 px; 5000
  // gives 45 and 2000 gives 18.
  void columnas_de_una_semana_data() {
    QTest::addColumn<Fecha>("dia");
    QTest::addColumn<qint64>("monto");
    QTest::addColumn<int>("alto");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("arriba");
    QTest::addColumn<QString>("abajo");
    QTest::newRow("el día más grande") << dia(2025, 12, 15) << qint64(10000) << 90 << color_barra << "$100"
                                       << "lun 15/12";
    // 100 of 10000 would be 0.9 px, so it is raised to the 4 px minimum.
    QTest::newRow("un peso, al mínimo") << dia(2025, 12, 17) << qint64(100) << 4 << color_barra << "$1"
                                        << "mié 17/12";
    QTest::newRow("la mitad") << dia(2025, 12, 18) << qint64(5000) << 45 << color_barra << "$50" << "jue 18/12";
    // A day with nothing spent is a 2 px bar in the empty colour with a blank " " above it, even
    // when that day is today.
    QTest::newRow("nada") << dia(2025, 12, 19) << qint64(0) << 2 << color_barra_vacia << " " << "vie 19/12";
    QTest::newRow("nada, hoy") << dia(2025, 12, 16) << qint64(0) << 2 << color_barra_vacia << " " << "mar 16/12";
    QTest::newRow("hoy") << dia(2025, 12, 16) << qint64(2000) << 18 << color_barra_hoy << "$20" << "mar 16/12";
    // A negative amount keeps the 4 px minimum and the normal colour, but no amount is written
    // above it.
    QTest::newRow("negativo, a mano") << dia(2025, 12, 20) << qint64(-5000) << 4 << color_barra << " " << "sáb 20/12";
  }
  void columnas_de_una_semana() {
    QFETCH(Fecha, dia);
    QFETCH(qint64, monto);
    QFETCH(int, alto);
    QFETCH(uint, color);
    QFETCH(QString, arriba);
    QFETCH(QString, abajo);
    // HOY_PRUEBA is passed as today so that only 16/12 takes the today colour.
    const ColumnaDelDia c = columna_del_dia(Periodo::Semana, dia, monto, 10000, HOY_PRUEBA);
    QCOMPARE(c.alto, alto);
    QCOMPARE(c.color, color);
    QCOMPARE(QString::fromStdString(c.monto), arriba);
    QCOMPARE(QString::fromStdString(c.rotulo), abajo);
  }

  // Under a month's bars only day 1 and every fifth day are numbered; nothing is written above.
  void rotulos_de_un_mes() {
    QStringList rotulos;
    for (unsigned d = 1; d <= 31; ++d) {
      // Each amount equals the scale of 700, so every bar is the full 90 px high.
      const ColumnaDelDia c = columna_del_dia(Periodo::Mes, dia(2025, 12, d), 700, 700, HOY_PRUEBA);
      QVERIFY(c.monto.empty());
      QCOMPARE(c.alto, 90);
      if (c.rotulo != " ") rotulos << QString::fromStdString(c.rotulo);
    }
    QCOMPARE(rotulos, (QStringList{"1", "5", "10", "15", "20", "25", "30"}));
  }

  // The scale is the largest amount of the days given, or 1 when there are none or every amount is
  // zero.
  void la_escala_es_el_dia_mas_grande_y_nunca_cero() {
    using Dias = std::vector<std::pair<Fecha, Monto>>;
    QCOMPARE(escala_del_grafico(Dias{}), 1);
    QCOMPARE(escala_del_grafico(Dias{{HOY_PRUEBA, 0}, {HOY_PRUEBA, 0}}), 1);
    QCOMPARE(escala_del_grafico(Dias{{HOY_PRUEBA, 300}, {HOY_PRUEBA, 900}, {HOY_PRUEBA, 5}}), 900);
    // The smallest bar over a huge scale still shows.
    QCOMPARE(columna_del_dia(Periodo::Mes, HOY_PRUEBA, 1, INT64_MAX, HOY_PRUEBA).alto, 4);
  }
};

QTEST_GUILESS_MAIN(ResumenLogicaTest)
#include "resumen_logica_test.moc"
