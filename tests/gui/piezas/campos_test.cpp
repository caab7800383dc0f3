// Text inputs: reading them trimmed, filling them, Enter, and the amount preview.
#include <QVBoxLayout>

#include "ayuda.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/piezas.hpp"

using namespace tarvelo;
using prueba::Entorno;

// Inputs come from crear_campo, whose second argument is the placeholder and last the action that
// Enter runs.
class CamposTest : public QObject {
  Q_OBJECT
 private slots:
  // leer_texto drops leading and trailing whitespace of any Unicode kind: tab, no-break space
  // U+00A0, em space U+2003, ideographic space U+3000 and line separator U+2028. Spaces inside the
  // text stay.
  void leer_texto_recorta_los_blancos_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("leido");
    QTest::newRow("dos espacios alrededor, el de adentro queda") << "  café  con leche  " << "café  con leche";
    QTest::newRow("tabuladores, espacios duros y largos") << QStringLiteral("\t\u00A0x y\u2003\u3000") << "x y";
    QTest::newRow("solo espacios") << QStringLiteral(" \t\u00A0\u2028 ") << "";
    QTest::newRow("nada") << "" << "";
  }
  void leer_texto_recorta_los_blancos() {
    QFETCH(QString, escrito);
    QFETCH(QString, leido);
    Entorno e;
    TarveloApp& app = e.abrir();
    QLineEdit* campo = crear_campo(app.deposito, QStringLiteral("0"), {}, {});
    campo->setText(escrito);
    QCOMPARE(QString::fromStdString(leer_texto(campo)), leido);
    QCOMPARE(campo->text(), escrito);  // reading changes nothing
  }

  // Setting an empty text clears the field, and the placeholder given at creation remains.
  void poner_texto_reemplaza_y_vacio_deja_ver_el_placeholder() {
    Entorno e;
    TarveloApp& app = e.abrir();
    QLineEdit* campo = crear_campo(app.deposito, QStringLiteral("¿Dónde?"), {}, {});
    poner_texto(campo, "Verdulería");
    QCOMPARE(campo->text(), QStringLiteral("Verdulería"));
    poner_texto(campo, "");
    QVERIFY(campo->text().isEmpty());
    QCOMPARE(campo->placeholderText(), QStringLiteral("¿Dónde?"));
  }

  // Return and the keypad's Enter each run the action once. Typing never runs it, and Enter leaves
  // the text untouched.
  void enter_corre_la_accion_y_escribir_no() {
    Entorno e;
    TarveloApp& app = e.abrir();
    int corridas = 0;
    QLineEdit* campo = crear_campo(app.deposito, QStringLiteral("0"), {}, [&corridas] { ++corridas; });
    prueba::escribir(campo, QStringLiteral("12"));
    QCOMPARE(corridas, 0);
    QTest::keyClick(campo, Qt::Key_Return);
    QTest::keyClick(campo, Qt::Key_Enter);
    QCOMPARE(corridas, 2);
    QCOMPARE(campo->text(), QStringLiteral("12"));
  }

  // Moving the focus in and out of an input runs no action and changes nothing typed.
  void el_foco_no_corre_ninguna_accion() {
    Entorno e;
    TarveloApp& app = e.abrir();
    int corridas = 0;
    QLineEdit* campo = crear_campo(app.deposito, QStringLiteral("0"), {}, [&corridas] { ++corridas; });
    QLineEdit* otro = crear_campo(app.deposito, QStringLiteral("1"), {}, [&corridas] { ++corridas; });
    QWidget panel;
    auto* l = new QVBoxLayout(&panel);
    l->addWidget(campo);
    l->addWidget(otro);
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    campo->setText(QStringLiteral("12"));
    int cambios = 0;
    // Connected after setText so that only changes caused by the focus moves are counted.
    QObject::connect(campo, &QLineEdit::textChanged, &panel, [&cambios] { ++cambios; });
    // Three rounds of focusing the field and tabbing to the other one.
    for (int i = 0; i < 3; ++i) {
      campo->setFocus(Qt::TabFocusReason);
      QVERIFY(campo->hasFocus());
      QTest::keyClick(campo, Qt::Key_Tab);
      QVERIFY(otro->hasFocus());
    }
    // Lets pending events run first, so a late action or text change would still be counted.
    prueba::asentar();
    QCOMPARE(corridas, 0);
    QCOMPARE(cambios, 0);
    QCOMPARE(campo->text(), QStringLiteral("12"));
  }

  void la_vista_previa_sigue_cada_tecla() {
    Entorno e;
    TarveloApp& app = e.abrir();
    // "Deudas" places its inputs once, when first built (also while the window idles, which
    // would take the input out of the panel below mid-test): built now, it is done.
    prueba::ir_asentado(app, Pantalla::Deudas);
    // The debt form's amount field, placed into a panel of its own for this test.
    QLineEdit* campo = app.form_deuda.campo_monto;
    QWidget panel;
    panel.setStyleSheet(estilo::hoja());
    auto* l = new QVBoxLayout(&panel);
    l->addWidget(entrada_monto(campo));
    QLabel* previa = vista_previa_monto(campo);
    l->addWidget(previa);
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    campo->setFocus();

    // An empty field shows a single space as its preview, not an empty text.
    QCOMPARE(previa->text(), QStringLiteral(" "));
    struct Paso {
      const char* tecla;
      const char* previa;
      bool rojo;
    };
    // Each step types one key. A lone space reads as nothing and a trailing comma adds nothing.
    // One digit after the comma is tenths, so "5.000,5" shows "= $5.000,50", and "x" makes the
    // amount invalid and sets the "tono" property to "rojo".
    const Paso pasos[] = {{" ", " ", false},      {"5", "= $5", false},        {"0", "= $50", false},
                          {"0", "= $500", false}, {"0", "= $5.000", false},    {",", "= $5.000", false},
                          {"5", "= $5.000,50", false}, {"x", "monto no válido", true}};
    QString escrito;
    for (const Paso& p : pasos) {
      prueba::escribir(campo, QString::fromUtf8(p.tecla));
      escrito += QString::fromUtf8(p.tecla);
      QCOMPARE(previa->text(), QString::fromUtf8(p.previa));
      QCOMPARE(previa->property("tono") == QStringLiteral("rojo"), p.rojo);
      QVERIFY(campo->hasFocus());
      // The caret stays at the end of all that was typed.
      QCOMPARE(campo->cursorPosition(), escrito.size());
    }
    // The refreshes that the keystrokes asked for move neither focus nor caret.
    prueba::asentar();
    QVERIFY(campo->hasFocus());
    QCOMPARE(campo->cursorPosition(), escrito.size());
    // Checks that the red tone really paints the label in this colour.
    QVERIFY(prueba::pinta_color(previa, QColor(0xFF, 0x8C, 0x97)));

    // Deleting the "x" makes the amount valid again. It also removes the "tono" property outright
    // instead of changing its value.
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(previa->text(), QStringLiteral("= $5.000,50"));
    QVERIFY(!previa->property("tono").isValid());
    QVERIFY(!prueba::pinta_color(previa, QColor(0xFF, 0x8C, 0x97)));
    // Clearing the field goes back to the single-space preview.
    campo->clear();
    QCOMPARE(previa->text(), QStringLiteral(" "));
  }
};

QTEST_MAIN(CamposTest)
#include "campos_test.moc"
