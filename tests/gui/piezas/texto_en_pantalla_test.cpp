// Book texts as widgets show them: whole up to a screen's worth, cut beyond it, and whole
// again wherever the program copies or saves them.
#include <QLineEdit>

#include "anotar/anotar_ayuda.hpp"
#include "ayuda.hpp"
#include "almacen/documento.hpp"
#include "texto/texto.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

std::string repetir(std::string_view pedazo, std::size_t veces) {
  std::string s;
  s.reserve(pedazo.size() * veces);
  for (std::size_t i = 0; i < veces; ++i) s += pedazo;
  return s;
}

const QString puntos = QStringLiteral("…");

}  // namespace

class TextoEnPantallaTest : public QObject {
  Q_OBJECT
 private slots:
  void corta_solo_lo_que_no_cabe_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("mostrado");
    const std::string mil_a = repetir("a", 1000);
    const std::string mil_enie = repetir("ñ", 1000);
    QTest::newRow("un nombre corto") << QByteArray("Ana María") << QStringLiteral("Ana María");
    QTest::newRow("justo lo que entra en pantalla") << QByteArray::fromStdString(mil_a) << QString::fromStdString(mil_a);
    QTest::newRow("letras de dos bytes, lo que entra en pantalla")
        << QByteArray::fromStdString(mil_enie) << QString::fromStdString(mil_enie);
    QTest::newRow("una letra de más")
        << QByteArray::fromStdString(mil_a + "b") << QString::fromStdString(repetir("a", 999)) + puntos;
    // "e" and its combining accent straddle the cut: both go.
    QTest::newRow("un acento no se separa de su letra")
        << QByteArray::fromStdString(repetir("a", 999) + "e\xCC\x81" + "zz")
        << QString::fromStdString(repetir("a", 999)) + puntos;
    // An emoji is one code point of four bytes and two UTF-16 units: never halved.
    QTest::newRow("un carácter fuera del plano básico")
        << QByteArray::fromStdString(repetir("a", 999) + "\xF0\x9F\x98\x80" + "zz")
        << QString::fromStdString(repetir("a", 999)) + puntos;
  }
  void corta_solo_lo_que_no_cabe() {
    QFETCH(QByteArray, texto);
    QFETCH(QString, mostrado);
    QCOMPARE(texto_en_pantalla(std::string_view(texto.constData(), texto.size())), mostrado);
  }

  // A hand-edited book with names of 1 MiB (far more than an input holds, 32,767 characters):
  // the window opens on every page with the names cut, and saving keeps them whole. Uncut, the
  // window takes a minute to shape them and the test fails.
  void un_libro_con_nombres_enormes_abre_y_no_pierde_nada() {
    const std::string enorme = repetir("Ñandú ", 1024 * 1024 / 8);
    Entorno e;
    Libro libro = libro_nuevo();
    libro.nombre_ella = enorme;
    libro.cuentas.front().nombre = enorme;
    Gasto g;
    g.id = 50;
    g.fecha = prueba::ahora_fijo;
    g.detalle = enorme;
    g.lugar = enorme;
    g.salio = {Parte{libro.cuentas.front().id, 1000}};
    libro.gastos.push_back(g);
    libro.ultimo_id = 50;
    e.poner_libro(libro);

    TarveloApp& app = e.abrir();
    QCOMPARE(app.libro.nombre_ella.size(), enorme.size());
    for (Pantalla p : {Pantalla::Anotar, Pantalla::Resumen, Pantalla::Plata, Pantalla::Deudas, Pantalla::Ajustes}) {
      prueba::ir(app, p);
      QCoreApplication::processEvents();
      for (QLabel* l : app.findChildren<QLabel*>()) {
        QVERIFY2(l->text().size() <= qsizetype(largo_en_pantalla) + 1, qPrintable(l->objectName()));
      }
      for (QAbstractButton* b : app.findChildren<QAbstractButton*>()) {
        QVERIFY2(b->text().size() <= 2 * qsizetype(largo_en_pantalla) + 1, qPrintable(b->objectName()));
      }
    }
    prueba::ir(app, Pantalla::Plata);
    QVERIFY(prueba::se_lee_algo_que_empieza(&app, QStringLiteral("Ñandú Ñandú")));
    QVERIFY(app.campo_nombre_ella->text().endsWith(puntos));
    QVERIFY(app.campo_nombre_ella->text().size() <= qsizetype(largo_en_pantalla));

    // "Guardar nombres" with the names untouched: the book and the file keep the whole name.
    app.guardar_nombres();
    QCOMPARE(prueba::aviso(app), QStringLiteral("Nombres guardados"));
    QVERIFY(app.libro.nombre_ella == recortar(enorme));
    QVERIFY(app.libro.gastos.back().detalle == enorme);
    QVERIFY(prueba::leer_archivo(e.ruta("datos.json")) == prueba::en_disco(app));

    // A name typed over the cut one is what gets saved.
    app.campo_nombre_ella->setText(QStringLiteral("Ana"));
    QCOMPARE(leer_texto(app.campo_nombre_ella), std::string("Ana"));
  }
};

QTEST_MAIN(TextoEnPantallaTest)
#include "texto_en_pantalla_test.moc"
