// The clickable as Qt's button: what the accessibility layer reads, the keyboard, the focus
// mark and the double-click.
#include <functional>

#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ayuda.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/iconos.hpp"
#include "ui/piezas/piezas.hpp"

using namespace tarvelo;

namespace {

// A window with the page's stylesheet, a text input first (where the focus starts) and `b`.
struct Banco {
  QWidget ventana;
  QLineEdit* campo = new QLineEdit;
  Pulsable* b;
  int pulsadas = 0;

  explicit Banco(Pulsable* boton) : b(boton) {
    ventana.setStyleSheet(estilo::hoja());
    auto* l = new QVBoxLayout(&ventana);
    l->addWidget(campo);
    l->addWidget(b);
    QObject::connect(b, &Pulsable::pulsado, &ventana, [this] { ++pulsadas; });
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    campo->setFocus();
  }
  bool listo() { return QTest::qWaitForWindowActive(&ventana); }
};

}  // namespace

class PulsableTest : public QObject {
  Q_OBJECT
 private slots:
  void se_lee_como_boton_data() {
    QTest::addColumn<std::function<Pulsable*()>>("armar");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("marcable");
    QTest::addColumn<bool>("marcado");
    using F = std::function<Pulsable*()>;
    const int boton = QAccessible::Button;
    const int radio = QAccessible::RadioButton;
    QTest::newRow("botón principal") << F([] { return boton_principal("anotar-gasto", "Anotar gasto"); }) << boton
                                 << "Anotar gasto" << false << false;
    QTest::newRow("botón secundario") << F([] { return boton_secundario("exportar", "Exportar a Excel (CSV)"); })
                                      << boton << "Exportar a Excel (CSV)" << false << false;
    QTest::newRow("botón de ícono: se llama como su ícono")
        << F([] { return boton_icono("quitar-1", iconos::basura); }) << boton << "Borrar" << false << false;
    QTest::newRow("chip con un ampersand, elegido")
        << F([] { return chip("pago-3", "Ana & Juan", estilo::rosa_ella, true); }) << radio << "Ana & Juan" << true
        << true;
    QTest::newRow("opción sin elegir") << F([] { return opcion("Mes", "Mes", false); }) << radio << "Mes" << true
                                          << false;
  }
  void se_lee_como_boton() {
    QFETCH(std::function<Pulsable*()>, armar);
    QFETCH(int, rol);
    QFETCH(QString, nombre);
    QFETCH(bool, marcable);
    QFETCH(bool, marcado);
    Banco banco(armar());
    QVERIFY(banco.listo());
    QAccessibleInterface* a = prueba::accesible(banco.b);
    QVERIFY(a);
    QCOMPARE(int(a->role()), rol);
    QCOMPARE(a->text(QAccessible::Name), nombre);
    QCOMPARE(bool(a->state().checkable), marcable);
    QCOMPARE(bool(a->state().checked), marcado);
    QVERIFY(a->state().focusable);
    QVERIFY(a->actionInterface());
    QVERIFY(!a->actionInterface()->actionNames().isEmpty());
  }

  // The action a screen reader offers runs the button once; on a chip it does not change
  // what shows as selected, which stays the caller's to decide.
  void la_accion_del_lector_pulsa_una_vez() {
    for (const bool es_chip : {false, true}) {
      Banco banco(es_chip ? chip("Banco", "Banco", std::nullopt, false) : boton_secundario("exportar", "Exportar"));
      QVERIFY(banco.listo());
      QAccessibleActionInterface* acciones = prueba::accesible(banco.b)->actionInterface();
      acciones->doAction(acciones->actionNames().first());
      QTRY_COMPARE(banco.pulsadas, 1);
      // The press is animated: once the button is up, nothing of it is left to run.
      QTRY_VERIFY(!banco.b->isDown());
      prueba::asentar();
      QCOMPARE(banco.pulsadas, 1);
      QVERIFY(!banco.b->elegido());
      QCOMPARE(bool(prueba::accesible(banco.b)->state().checked), false);
      banco.b->poner_elegido(true);
      QCOMPARE(bool(prueba::accesible(banco.b)->state().checked), es_chip);
    }
  }

  void el_nombre_sigue_al_rotulo() {
    Banco banco(boton_principal("anotar-gasto", "Anotar gasto"));
    QVERIFY(banco.listo());
    banco.b->rotulo->setText(QStringLiteral("Guardar cambios"));
    QTRY_COMPARE(prueba::accesible(banco.b)->text(QAccessible::Name), QStringLiteral("Guardar cambios"));
    QCOMPARE(banco.b->texto(), QStringLiteral("Guardar cambios"));
  }

  void tab_lo_alcanza_y_espacio_o_enter_lo_pulsan() {
    Banco banco(boton_secundario("exportar", "Exportar"));
    QVERIFY(banco.listo());
    QVERIFY(banco.campo->hasFocus());
    QTest::keyClick(banco.campo, Qt::Key_Tab);
    QVERIFY(banco.b->hasFocus());
    QTest::keyClick(banco.b, Qt::Key_Space);
    QCOMPARE(banco.pulsadas, 1);
    QTest::keyClick(banco.b, Qt::Key_Return);
    QTest::keyClick(banco.b, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(banco.pulsadas, 3);
    QTest::keyClick(banco.b, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(banco.campo->hasFocus());
  }

  // A click runs the button but leaves the keyboard focus where it was (the caret in a field).
  void un_clic_no_se_lleva_el_foco() {
    Banco banco(chip("Banco", "Banco", std::nullopt, false));
    QVERIFY(banco.listo());
    prueba::pulsar(banco.b);
    QCOMPARE(banco.pulsadas, 1);
    QVERIFY(banco.campo->hasFocus());
  }

  void con_el_foco_se_ve_la_marca_data() {
    QTest::addColumn<std::function<Pulsable*()>>("armar");
    QTest::addColumn<QColor>("marca");
    using F = std::function<Pulsable*()>;
    const QColor clara(0xED, 0xED, 0xED);
    QTest::newRow("botón oscuro: un anillo claro") << F([] { return boton_secundario("exportar", "Exportar"); }) << clara;
    QTest::newRow("botón de ícono") << F([] { return boton_icono("editar-3", iconos::lapiz); }) << clara;
    QTest::newRow("chip elegido: un anillo oscuro")
        << F([] { return chip("Banco", "", std::nullopt, true); }) << QColor(0x0A, 0x0A, 0x0A);
  }
  void con_el_foco_se_ve_la_marca() {
    QFETCH(std::function<Pulsable*()>, armar);
    QFETCH(QColor, marca);
    Banco banco(armar());
    QVERIFY(banco.listo());
    QVERIFY(!prueba::pinta_color(banco.b, marca));
    QTest::keyClick(banco.campo, Qt::Key_Tab);
    QVERIFY(banco.b->hasFocus());
    QVERIFY(prueba::pinta_color(banco.b, marca));
  }

  // The mark shows where the keyboard is: not after a click, nor on a focus the program gives.
  void la_marca_solo_con_el_teclado() {
    const QColor clara(0xED, 0xED, 0xED);
    Banco banco(boton_secundario("exportar", "Exportar"));
    QVERIFY(banco.listo());
    prueba::pulsar(banco.b);
    banco.b->setFocus(Qt::OtherFocusReason);
    QVERIFY(banco.b->hasFocus());
    QVERIFY(!prueba::pinta_color(banco.b, clara));
    QTest::keyClick(banco.b, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(banco.campo, Qt::Key_Tab);
    QVERIFY(banco.b->hasFocus());
    QVERIFY(prueba::pinta_color(banco.b, clara));
    prueba::pulsar(banco.b);  // a click hides it, the focus staying
    QVERIFY(banco.b->hasFocus());
    QVERIFY(!prueba::pinta_color(banco.b, clara));
  }

  // The second press of a double-click is no click of its own, unless the button steps.
  void el_doble_clic_pulsa_una_vez() {
    Banco banco(boton_principal("anotar-gasto", "Anotar gasto"));
    QVERIFY(banco.listo());
    prueba::doble_clic(banco.b);
    QCOMPARE(banco.pulsadas, 1);
    prueba::pulsar(banco.b);
    QCOMPARE(banco.pulsadas, 2);

    Banco flecha(boton_icono("periodo-anterior", iconos::izquierda));
    QVERIFY(flecha.listo());
    flecha.b->poner_repetible(true);
    prueba::doble_clic(flecha.b);
    QCOMPARE(flecha.pulsadas, 2);
  }
};

QTEST_MAIN(PulsableTest)
#include "pulsable_test.moc"
