// The main window: its place, sizes, title, icon and identity, and the program ending when
// it closes.
#include <string_view>

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "ayuda.hpp"
#include "ui/shell/ventana.hpp"

using namespace tarvelo;

namespace {

// Stops the event loop with 3 after `vueltas` more turns: a loop still running that long
// after its last window closed would otherwise never end.
void terminar_si_sigue(int vueltas) {
  if (vueltas == 0) {
    QCoreApplication::exit(3);
    return;
  }
  QTimer::singleShot(0, qApp, [vueltas] { terminar_si_sigue(vueltas - 1); });
}

// The program as `main` starts it, on the data folder in TARVELO_DATOS: its window is
// closed as soon as it shows, and the program's result is what its event loop returned.
int correr_y_cerrar_la_ventana() {
  return correr_programa([](QWidget& ventana) {
    QTimer::singleShot(0, &ventana, [&ventana] {
      ventana.close();
      terminar_si_sigue(1000);
    });
  });
}

constexpr std::string_view opcion_cerrar = "--cerrar-la-ventana";

}  // namespace

class VentanaTest : public QObject {
  Q_OBJECT
 private slots:
  void centrada_en_la_pantalla_data() {
    QTest::addColumn<QRect>("pantalla");
    QTest::addColumn<QRect>("lugar");
    QTest::newRow("centrada") << QRect(0, 0, 1920, 1080) << QRect(500, 200, 920, 680);
    QTest::newRow("segunda pantalla") << QRect(1920, 0, 1280, 1024) << QRect(2100, 172, 920, 680);
    QTest::newRow("pantalla más chica: entra") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("solo más angosta") << QRect(0, 0, 900, 1000) << QRect(0, 160, 900, 680);
    QTest::newRow("sin pantalla: en el origen") << QRect() << QRect(0, 0, 920, 680);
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
    QTest::newRow("pantalla grande") << QRect(0, 0, 1920, 1080) << QSize(760, 520);
    QTest::newRow("1600 x 1000 a escala 2") << QRect(0, 0, 800, 500) << QSize(760, 500);
    QTest::newRow("más chica en los dos sentidos") << QRect(0, 0, 640, 480) << QSize(640, 480);
    QTest::newRow("sin pantalla") << QRect() << QSize(760, 520);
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

  void la_aplicacion_se_identifica() {
    preparar_aplicacion(*qApp);
    QVERIFY(QGuiApplication::desktopFileName().endsWith(QStringLiteral(".tarvelo")));
  }

  // The program runs in a process of its own: it makes its own application object.
  void cerrar_la_ventana_termina_el_programa() {
    QTemporaryDir datos;
    QVERIFY(datos.isValid());
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("TARVELO_DATOS"), datos.path());
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.setProcessChannelMode(QProcess::ForwardedChannels);
    programa.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(opcion_cerrar)});
    QVERIFY(programa.waitForFinished(-1));
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    QVERIFY2(programa.exitCode() != 3, "the program went on after its window closed");
    QCOMPARE(programa.exitCode(), 0);
  }
};

int main(int argc, char* argv[]) {
  if (argc == 2 && argv[1] == opcion_cerrar) return correr_y_cerrar_la_ventana();
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  VentanaTest pruebas;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&pruebas, argc, argv);
}

#include "ventana_test.moc"
