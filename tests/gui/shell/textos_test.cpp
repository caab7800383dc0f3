// Texts never cut: amounts whole in any box, long names and reasons cut with the whole text
// at hand, the chart's amounts apart.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "anotar/anotar_ayuda.hpp"
#include "deudas/deudas_ayuda.hpp"
#include "resumen/resumen_ayuda.hpp"
#include "ui/piezas/linea_recortada.hpp"
#include "ui/piezas/piezas.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Whether the label's text, in the font it is drawn in, fits its box.
bool se_lee_entero(QLabel* l) {
  auto* cifra = qobject_cast<CifraEntera*>(l);
  const QFont letra = cifra ? cifra->letra_dibujada() : l->font();
  const int necesita = QFontMetrics(letra).horizontalAdvance(l->text());
  if (necesita <= l->contentsRect().width()) return true;
  qWarning() << l->objectName() << l->text() << "needs" << necesita << "in" << l->contentsRect().width();
  return false;
}

constexpr Monto el_mayor = 9'999'999'999'999;  // $99.999.999.999,99

}  // namespace

class TextosTest : public QObject {
  Q_OBJECT
 private slots:
  void los_montos_se_leen_enteros_data() {
    QTest::addColumn<int>("ancho");
    QTest::newRow("la ventana mínima") << 760;
    QTest::newRow("la ventana al abrir") << 920;
  }
  void los_montos_se_leen_enteros() {
    QFETCH(int, ancho);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(ancho, 520);
    app.libro.ingresos.push_back(Ingreso{10, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, el_mayor, ""});
    app.libro.ingresos.push_back(Ingreso{11, prueba::ahora_fijo, 2, TipoIngreso::Sueldo, el_mayor, ""});
    app.libro.ultimo_id = 20;

    prueba::ir_asentado(app, Pantalla::Plata);
    for (const char* id : {"total-Ella", "total-Yo"}) {
      HALLAR(total, QLabel, &app, id);
      QVERIFY(total->text().contains(QStringLiteral("99.999.999.999")));
      QVERIFY(se_lee_entero(total));
    }
    // "$300.000.015.250,70" and the largest amount spent this week.
    app.libro.gastos = {prueba::compra(12, 16, 30'000'001'525'070), prueba::compra(13, 15, el_mayor, 2)};
    prueba::ir_asentado(app, Pantalla::Resumen);
    for (const char* id : {"gastado-ella", "gastado-yo", "total-periodo"}) {
      HALLAR(cifra, QLabel, &app, id);
      QVERIFY(se_lee_entero(cifra));
    }
  }

  // Every day of the week at a hundred thousand million: the amounts over the bars never touch.
  void los_montos_del_grafico_no_se_pisan() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    Registros<Gasto> gastos;
    for (unsigned d = 15; d <= 21; ++d) gastos.push_back(prueba::compra(10 + d, d, 10'000'000'000'000 + d));
    prueba::ver_resumen_con(app, std::move(gastos));
    prueba::asentar();
    std::vector<QLabel*> montos;
    for (int i = 0; i < 7; ++i) {
      HALLAR(m, QLabel, &app, QStringLiteral("monto-dia-%1").arg(i));
      montos.push_back(m);
    }
    for (std::size_t i = 0; i < montos.size(); ++i) {
      QVERIFY(se_lee_entero(montos[i]));
      for (std::size_t k = i + 1; k < montos.size(); ++k) {
        QVERIFY2(!montos[i]->geometry().intersects(montos[k]->geometry()),
                 qPrintable(QStringLiteral("days %1 and %2").arg(i).arg(k)));
      }
    }
  }

  // A long title or reason ends in "…" with the whole text in its tooltip, and the reason is
  // cut before "Desde …", which stays whole.
  void lo_largo_se_corta_a_la_vista_y_se_lee_entero() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    Deuda d = prueba::deuda(20, 9'000'000, std::nullopt, 1,
                            "Tía Marta de Villa Crespo que nos prestó para arreglar el techo del departamento");
    d.motivo = "El techo del departamento, las canaletas, la membrana y la pintura de toda la terraza";
    prueba::mostrar_deudas(app, {d}, 30);
    prueba::asentar();
    HALLAR(titulo, LineaRecortada, &app, "titulo-20");
    HALLAR(subtitulo, LineaRecortada, &app, "subtitulo-20");
    QVERIFY(titulo->visible().endsWith(QStringLiteral("…")));
    QCOMPARE(titulo->toolTip(), QString::fromStdString(d.acreedor));
    QVERIFY2(subtitulo->visible().endsWith(QStringLiteral("… · Desde lun 01/12")), qPrintable(subtitulo->visible()));
    QCOMPARE(subtitulo->toolTip(), subtitulo->text());
    QVERIFY(subtitulo->fontMetrics().horizontalAdvance(subtitulo->visible()) <= subtitulo->contentsRect().width());
    // A short text is not cut, and has no tooltip.
    HALLAR(estado, LineaRecortada, &app, "estado-20");
    QCOMPARE(estado->visible(), estado->text());
    QCOMPARE(estado->toolTip(), QString());
  }

  // The page's column stays put whether the scroll bar shows or not.
  void la_columna_no_salta_con_la_barra() {
    Entorno e;
    TarveloApp& app = e.abrir();
    HALLAR(scroll, QScrollArea, &app, "anotar-scroll");
    QWidget* campo = app.form_gasto.campo_detalle;
    const auto x = [&] { return campo->mapTo(&app, QPoint()).x(); };
    app.resize(920, 1400);
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    const int sin_barra = x();
    const int ancho = campo->width();
    app.resize(920, 520);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    prueba::asentar();
    QCOMPARE(x(), sin_barra);
    QCOMPARE(campo->width(), ancho);
  }

  // In installments the captions of two lines and of one stand over inputs on one line.
  void los_campos_de_cuotas_en_una_linea() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    app.ir_a_pantalla(Pantalla::Deudas);
    app.form_deuda.en_cuotas = true;
    app.refrescar();
    prueba::asentar();
    const FormDeuda& f = app.form_deuda;
    const auto y = [&](QWidget* w) { return w->mapTo(&app, QPoint()).y(); };
    QVERIFY(f.campo_cuotas->isVisible());
    for (QWidget* w : {f.campo_cuota_actual, f.campo_monto, f.campo_vence}) QCOMPARE(y(w), y(f.campo_cuotas));
  }

  // A card with a long name that owes much, in a half-page column: the name wraps between
  // words, no word cut.
  void un_nombre_largo_se_parte_entre_palabras_data() {
    QTest::addColumn<Monto>("debe");
    for (const Monto m : {Monto{1'000}, Monto{12'345'600}, Monto{123'456'700}, Monto{1'234'567'800},
                          Monto{12'345'678'900}, Monto{123'456'789'000}}) {
      QTest::newRow(qPrintable(QString::number(m))) << m;
    }
  }
  void un_nombre_largo_se_parte_entre_palabras() {
    QFETCH(Monto, debe);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    prueba::agregar_cuenta(app, 6, "Visa Signature Internacional Platinum", TipoCuenta::Tarjeta, Persona::Yo);
    Deuda d = prueba::deuda(20, debe);
    d.tarjeta = 6;
    app.libro.deudas.push_back(d);
    app.libro.ultimo_id = 30;
    prueba::ir_asentado(app, Pantalla::Plata);
    QLabel* nombre = nullptr;
    for (QLabel* l : app.findChildren<QLabel*>()) {
      if (l->isVisible() && l->text() == QLatin1String("Visa Signature Internacional Platinum")) nombre = l;
    }
    QVERIFY(nombre);
    const QFontMetrics m = nombre->fontMetrics();
    for (const QString& palabra : nombre->text().split(QLatin1Char(' '))) {
      QVERIFY2(m.horizontalAdvance(palabra) <= nombre->contentsRect().width(), qPrintable(palabra));
    }
    QVERIFY(nombre->height() >= nombre->heightForWidth(nombre->width()));
  }
};

QTEST_MAIN(TextosTest)
#include "textos_test.moc"
