// Showing a file in the file manager: the request a real file manager reads, on a private
// session bus, and the folder opened when no file manager answers.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QProcess>

#include "ayuda.hpp"
#include "ui/shell/revelar.hpp"

using namespace tarvelo;

namespace {

// Stands in for the desktop's file manager: records what ShowItems is asked to show.
class GestorFalso : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
 public:
  QList<QStringList> pedidos;
 public slots:
  void ShowItems(const QStringList& uris, const QString&) { pedidos.append(uris); }
};

}  // namespace

class RevelarTest : public QObject {
  Q_OBJECT
 private slots:
  // A bus of its own, before anything in this program connects to the session bus; with no
  // service folders, so that no real file manager is ever started for a call.
  void initTestCase() {
    const QString config = carpeta_.filePath(QStringLiteral("bus.conf"));
    prueba::escribir_archivo(config, QStringLiteral(R"(<busconfig><type>session</type>
        <listen>unix:dir=%1</listen><auth>EXTERNAL</auth>
        <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/>
        <allow own="*"/></policy></busconfig>)")
                                         .arg(carpeta_.path())
                                         .toStdString());
    bus_.start(QStringLiteral("dbus-daemon"), {"--config-file=" + config, "--nofork", "--print-address=1"});
    if (!bus_.waitForStarted(5000)) QSKIP("dbus-daemon is not installed");
    QVERIFY(bus_.waitForReadyRead(5000));
    direccion_ = QString::fromUtf8(bus_.readLine()).trimmed();
    QVERIFY(!direccion_.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", direccion_.toUtf8());
  }
  void cleanupTestCase() {
    bus_.kill();
    bus_.waitForFinished();
  }

  void la_direccion_va_codificada_data() {
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("uri");
    QTest::newRow("espacio y letras fuera de ASCII") << QStringLiteral("/tmp/Mis descargas ñ/tarvelo-2025-12-16.csv")
                                         << "file:///tmp/Mis%20descargas%20%C3%B1/tarvelo-2025-12-16.csv";
    QTest::newRow("numeral, porcentaje y signo de pregunta") << "/tmp/a#1/50%?.csv" << "file:///tmp/a%231/50%25%3F.csv";
    QTest::newRow("simple") << "/home/ana/datos.json" << "file:///home/ana/datos.json";
  }
  void la_direccion_va_codificada() {
    QFETCH(QString, ruta);
    QFETCH(QString, uri);
    QCOMPARE(uri_de_archivo(a_ruta(ruta)), uri);
  }

  // What a file manager on the bus receives: the item itself, fully encoded.
  void el_gestor_recibe_el_archivo() {
    QDBusConnection propia = QDBusConnection::connectToBus(direccion_, QStringLiteral("gestor-falso"));
    QVERIFY(propia.isConnected());
    GestorFalso gestor;
    QVERIFY(propia.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &gestor,
                                  QDBusConnection::ExportAllSlots));
    QVERIFY(propia.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    prueba::Escritorio escritorio;

    QTemporaryDir carpeta;
    QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("Mis descargas ñ")));
    const QString archivo = carpeta.filePath(QStringLiteral("Mis descargas ñ/tarvelo-2025-12-16.csv"));
    prueba::escribir_archivo(archivo, "x");
    revelar(a_ruta(archivo));
    QTRY_COMPARE(gestor.pedidos.size(), 1);
    QCOMPARE(gestor.pedidos[0], QStringList{QString::fromLatin1(QUrl::fromLocalFile(archivo).toEncoded())});
    QVERIFY(gestor.pedidos[0][0].endsWith(QStringLiteral("/Mis%20descargas%20%C3%B1/tarvelo-2025-12-16.csv")));
    // The answer has been taken once its watcher is gone.
    QTRY_VERIFY(QCoreApplication::instance()->findChildren<QDBusPendingCallWatcher*>().isEmpty());
    QVERIFY(escritorio.abiertas.isEmpty());

    // Without a file manager on the bus the folder is opened instead.
    QVERIFY(propia.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
    revelar(a_ruta(archivo));
    QTRY_COMPARE(escritorio.abiertas.size(), 1);
    QCOMPARE(QDir(escritorio.abiertas[0].toLocalFile()), QDir(carpeta.filePath(QStringLiteral("Mis descargas ñ"))));
    QCOMPARE(gestor.pedidos.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("gestor-falso"));
  }

 private:
  QTemporaryDir carpeta_;
  QProcess bus_;
  QString direccion_;
};

QTEST_MAIN(RevelarTest)
#include "revelar_test.moc"
