// The main window: its place, sizes, title, icon and identity.
#include <QApplication>
#include <QScreen>

#include "ayuda.hpp"
#include "ui/shell/ventana.hpp"

using namespace tarvelo;

class VentanaTest : public QObject {
  Q_OBJECT
 private slots:
  void centrada_en_la_pantalla_data() {
    QTest::addColumn<QRect>("pantalla");
    QTest::addColumn<QRect>("lugar");
    QTest::newRow("centred") << QRect(0, 0, 1920, 1080) << QRect(500, 200, 920, 680);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(2100, 172, 920, 680);
    QTest::newRow("smaller screen: fits") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("only narrower") << QRect(0, 0, 900, 1000) << QRect(0, 160, 900, 680);
    QTest::newRow("no screen: at the origin") << QRect() << QRect(0, 0, 920, 680);
  }
  void centrada_en_la_pantalla() {
    QFETCH(QRect, pantalla);
    QFETCH(QRect, lugar);
    QCOMPARE(lugar_inicial(pantalla), lugar);
  }

  // At scale 2 a 1600 × 1000 screen is 800 × 500: the minimum gives way, the window fits.
  void nunca_mas_grande_que_la_pantalla_data() {
    QTest::addColumn<QRect>("pantalla");
    QTest::addColumn<QSize>("minimo");
    QTest::newRow("large screen") << QRect(0, 0, 1920, 1080) << QSize(760, 520);
    QTest::newRow("1600 x 1000 at scale 2") << QRect(0, 0, 800, 500) << QSize(760, 500);
    QTest::newRow("smaller both ways") << QRect(0, 0, 640, 480) << QSize(640, 480);
    QTest::newRow("no screen") << QRect() << QSize(760, 520);
  }
  void nunca_mas_grande_que_la_pantalla() {
    QFETCH(QRect, pantalla);
    QFETCH(QSize, minimo);
    QCOMPARE(minimo_en(pantalla), minimo);
    if (pantalla.isValid()) {
      const QRect lugar = lugar_inicial(pantalla);
      QVERIFY(pantalla.contains(QRect(lugar.topLeft(), lugar.size().expandedTo(minimo_en(pantalla)))));
    }
  }

  void la_ventana_tiene_titulo_icono_y_minimo() {
    QWidget w;
    preparar_ventana(w);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tarvelo"));
    QCOMPARE(w.minimumSize(), QSize(760, 520));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(512, 512));
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(w.geometry(), lugar_inicial(disponible));
  }

  void la_aplicacion_se_identifica_y_termina_sin_ventanas() {
    auto* app = qApp;
    preparar_aplicacion(*app);
    QVERIFY(QGuiApplication::desktopFileName().endsWith(QStringLiteral(".tarvelo")));
    QVERIFY(app->quitOnLastWindowClosed());
  }
};

QTEST_MAIN(VentanaTest)
#include "ventana_test.moc"
