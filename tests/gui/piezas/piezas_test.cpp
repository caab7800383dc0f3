// The widget builders as drawn: fills at rest and under the pointer, fields sharing a row,
// and the page container.
#include <functional>
#include <memory>

#include <QScrollBar>

#include "ayuda.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"
#include "modelo/libro.hpp"

using namespace tarvelo;

namespace {

// The fill of `w` as drawn inside `marco`, sampled near its left edge, away from any text.
QColor relleno(QWidget* marco, QWidget* w) {
  // grab() renders the frame and its children into a pixmap at device pixels, so the sample point
  // below is scaled by the image's device pixel ratio. On a 2x screen, frame point (4, 12) reads
  // pixel (8, 24).
  const QImage img = marco->grab().toImage();
  // The point sits 4 px in from the widget's left edge, at half its height, mapped into the
  // frame's coordinates. That puts it inside the fill and before a centred label or icon.
  const QPoint p = w->mapTo(marco, QPoint(4, w->height() / 2));
  return img.pixelColor(p * img.devicePixelRatio());
}

}  // namespace

// Each slot builds its own top-level window styled with estilo::hoja(), so the style sheet's rules
// decide the sizes and colours checked here. Nothing carries over from one slot to the next.
class PiezasTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives a builder, whether it starts chosen, whether the pointer is over it, and the
  // colour expected at the sampled point. The plain buttons have no chosen state and always pass
  // false.
  void rellenos_en_reposo_y_bajo_el_puntero_data() {
    QTest::addColumn<QString>("pieza");
    QTest::addColumn<bool>("elegida");
    QTest::addColumn<bool>("encima");
    QTest::addColumn<QColor>("color");
    const QColor marco(0x19, 0x19, 0x19);  // the recuadro shows through what has no fill
    QTest::newRow("opción sin elegir: sin relleno") << "opcion" << false << false << marco;
    QTest::newRow("opción sin elegir, bajo el puntero") << "opcion" << false << true << QColor(0x24, 0x24, 0x24);
    QTest::newRow("opción elegida") << "opcion" << true << false << QColor(0xF2, 0xF2, 0xF2);
    QTest::newRow("opción elegida, bajo el puntero") << "opcion" << true << true << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("chip sin elegir") << "chip" << false << false << QColor(0x19, 0x19, 0x19);
    QTest::newRow("chip sin elegir, bajo el puntero") << "chip" << false << true << QColor(0x24, 0x24, 0x24);
    QTest::newRow("chip elegido") << "chip" << true << false << QColor(0xF2, 0xF2, 0xF2);
    QTest::newRow("chip elegido, bajo el puntero") << "chip" << true << true << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("botón principal") << "principal" << false << false << QColor(0xF2, 0xF2, 0xF2);
    QTest::newRow("botón principal, bajo el puntero") << "principal" << false << true << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("botón secundario") << "secundario" << false << false << QColor(0x19, 0x19, 0x19);
    QTest::newRow("botón secundario, bajo el puntero") << "secundario" << false << true << QColor(0x26, 0x26, 0x26);
    QTest::newRow("botón de ícono: sin relleno") << "icono" << false << false << marco;
    QTest::newRow("botón de ícono, bajo el puntero") << "icono" << false << true << QColor(0x24, 0x24, 0x24);
  }
  // The same frame surrounds every piece, so a piece with no fill of its own reads the frame's
  // colour at the sample point.
  void rellenos_en_reposo_y_bajo_el_puntero() {
    QFETCH(QString, pieza);
    QFETCH(bool, elegida);
    QFETCH(bool, encima);
    QFETCH(QColor, color);
    QWidget ventana;
    ventana.setStyleSheet(estilo::hoja());
    auto* l = new QVBoxLayout(&ventana);
    QFrame* caja = recuadro(QString());
    l->addWidget(caja);
    // Only the lambda picked below is called, and only once, so capturing `elegida` by reference
    // reads the current row's value.
    const std::function<Pulsable*()> armar[] = {
        [&] { return opcion(QStringLiteral("Mes"), QStringLiteral("Mes"), elegida); },
        [&] { return chip(QStringLiteral("Banco"), QStringLiteral("Banco"), std::nullopt, elegida); },
        [] { return boton_principal(QStringLiteral("anotar-gasto"), QStringLiteral("Anotar gasto")); },
        [] { return boton_secundario(QStringLiteral("exportar"), QStringLiteral("Exportar")); },
        [] { return boton_icono(QStringLiteral("quitar-1"), iconos::basura); },
    };
    // This list must stay in the same order as `armar`, since the builder is picked by the
    // position of `pieza` here. Every row's `pieza` must be one of these names.
    const QStringList piezas{"opcion", "chip", "principal", "secundario", "icono"};
    Pulsable* p = armar[piezas.indexOf(pieza)]();
    caja->layout()->addWidget(p);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    p->clearFocus();  // the focus mark is drawn over the fill's edge
    // Setting WA_UnderMouse directly lets the style sheet's hover rules apply without moving a
    // real pointer. The grab inside relleno paints the widget with that state.
    p->setAttribute(Qt::WA_UnderMouse, encima);
    QCOMPARE(relleno(caja, p).name(), color.name());
    // Every clickable built here must show a pointing-hand cursor, whatever its state.
    QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);
  }

  // A tone set on a label already drawn takes effect at once, and goes when taken away.
  void el_tono_colorea_el_texto_y_se_quita() {
    QWidget ventana;
    ventana.setStyleSheet(estilo::hoja());
    auto* l = new QVBoxLayout(&ventana);
    QLabel* dibujada = leyenda(QStringLiteral("dibujada"));
    QLabel* nueva = leyenda(QStringLiteral("nueva"));
    poner_tono(nueva, estilo::verde);  // before its first polish
    l->addWidget(dibujada);
    l->addWidget(nueva);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    // This reads the palette entry the label paints its text with, so a tone is seen here only
    // once the style has reached the palette.
    auto color = [](QLabel* w) { return w->palette().color(w->foregroundRole()); };
    QCOMPARE(color(dibujada), QColor(0x8A, 0x8A, 0x8A));
    QCOMPARE(color(nueva), QColor(0x6E, 0xE7, 0xA8));
    // No events are processed between the call and the check, so the tone must reach the palette
    // of a label that is already shown at once.
    poner_tono(dibujada, estilo::rojo);
    QCOMPARE(color(dibujada), QColor(0xFF, 0x8C, 0x97));
    // Taking the tone away returns the label to the colour it had before any tone.
    poner_tono(dibujada, std::nullopt);
    QCOMPARE(color(dibujada), QColor(0x8A, 0x8A, 0x8A));
  }

  // A pill is as high as twice its 12 px radius; the 1 px border of chips and secondary
  // buttons is drawn inside the box, off the padding.
  void las_pildoras_son_redondas() {
    QWidget ventana;
    ventana.setStyleSheet(estilo::hoja());
    auto* l = new QHBoxLayout(&ventana);
    Pulsable* ficha = chip(QStringLiteral("Banco"), QStringLiteral("Banco"), estilo::azul_yo, false);
    Pulsable* boton = boton_secundario(QStringLiteral("exportar"), QStringLiteral("Exportar"));
    Pulsable* segmento = opcion(QStringLiteral("Mes"), QStringLiteral("Mes"), false);
    l->addWidget(ficha);
    l->addWidget(boton);
    l->addWidget(segmento);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    // 24 px is twice the 12 px radius.
    QCOMPARE(ficha->height(), 24);
    QCOMPARE(ficha->contentsRect(), ficha->rect().adjusted(1, 1, -1, -1));
    QCOMPARE(boton->contentsRect(), boton->rect().adjusted(1, 1, -1, -1));
    // The option has no border, so its contents fill the whole box.
    QCOMPARE(segmento->contentsRect(), segmento->rect());
    // Two pixels taller matches one border pixel at the top and one at the bottom around otherwise
    // equal content.
    QCOMPARE(boton->height(), segmento->height() + 2);
  }

  void campos_lado_a_lado_comparten_la_fila() {
    QWidget ventana;
    ventana.setStyleSheet(estilo::hoja());
    auto* fila = new QHBoxLayout(&ventana);
    fila->setSpacing(estilo::rem(0.5));
    QLineEdit a;
    QLineEdit b;
    // The long label would widen its field if the row were sized by content, which would squeeze
    // the amount field beside it.
    QWidget* etiqueta = campo_con_etiqueta(QStringLiteral("¿Cuántas cuotas? Una etiqueta larga de verdad"), &a);
    QWidget* monto = campo_monto(QStringLiteral("Cuánto"), &b);
    fila->addWidget(etiqueta);
    fila->addWidget(monto);
    // Both fields must stay of equal width at each window width, and each must take more than a
    // third of it. At 300 px, that means more than 100 px each.
    for (const int ancho : {300, 520}) {
      ventana.resize(ancho, 120);
      ventana.show();
      QVERIFY(QTest::qWaitForWindowExposed(&ventana));
      QTRY_COMPARE(etiqueta->width(), monto->width());
      QVERIFY(etiqueta->width() > ancho / 3);
    }
  }

  void el_contenido_mide_580_centrado_y_se_desplaza() {
    QWidget ventana;
    ventana.setStyleSheet(estilo::hoja());
    auto* l = new QHBoxLayout(&ventana);
    l->setContentsMargins(0, 0, 0, 0);
    auto* contenido = new QWidget;
    QScrollArea* scroll = contenedor_pantalla(QStringLiteral("ajustes-scroll"), contenido);
    l->addWidget(scroll);
    // Thirty sections are taller than the 400 px window, so the scroll bar gets a range.
    for (int i = 0; i < 30; ++i) contenido->layout()->addWidget(seccion());
    ventana.resize(900, 400);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QCOMPARE(scroll->objectName(), QStringLiteral("ajustes-scroll"));
    QTRY_COMPARE(contenido->width(), 580);
    const int izquierda = contenido->mapTo(scroll->viewport(), QPoint(0, 0)).x();
    // The gaps left and right of the column must match within 1 px, to allow for an odd leftover.
    // For example, an 884 px viewport leaves 304 px, which is 152 on each side.
    QVERIFY(std::abs(izquierda - (scroll->viewport()->width() - 580 - izquierda)) <= 1);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);

    // Narrower than 580 plus the 1.5 rem sides: the column takes what is left.
    ventana.resize(500, 400);
    // At 500 px the column is the viewport's width less 1.5 rem of margin on each side.
    QTRY_COMPARE(contenido->width(), scroll->viewport()->width() - 2 * estilo::rem(1.5));
  }

  // Names are typed by the user: a label shows them as typed, never as markup (which would
  // show less text than it holds).
  void los_nombres_se_ven_tal_cual() {
    const QString nombre = QStringLiteral("<b>Ana</b> &amp; co");
    Libro libro = libro_nuevo();
    libro.nombre_ella = nombre.toStdString();
    // None of these widgets has a parent, so each unique_ptr owns its widget and the widget's
    // children.
    std::unique_ptr<QWidget> saldo(saldo_de_persona(libro, Persona::Ella));
    std::unique_ptr<QWidget> ficha(chip(QStringLiteral("ficha"), nombre, std::nullopt, false));
    std::unique_ptr<QWidget> rotulo(leyenda(nombre));
    for (QWidget* w : {saldo.get(), ficha.get(), rotulo.get()}) {
      QLabel* hallada = nullptr;
      for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->text().contains(nombre)) hallada = l;
      }
      // When the widget is itself a label, that label is the one checked.
      if (auto* propia = qobject_cast<QLabel*>(w)) hallada = propia;
      QVERIFY(hallada);
      hallada->setTextInteractionFlags(Qt::TextSelectableByMouse);
      hallada->setSelection(0, static_cast<int>(hallada->text().size()));
      // Selecting the whole text and reading it back gives what is shown. It matches text() only
      // when no markup was interpreted.
      QCOMPARE(hallada->selectedText(), hallada->text());
    }
  }
};

// QTEST_MAIN creates the application the widgets need and runs each private slot, feeding each
// test the rows of its matching _data slot.
QTEST_MAIN(PiezasTest)
#include "piezas_test.moc"
