// The fixed option sets of "Plata": account kinds and income kinds.
#include "ayuda.hpp"
#include "ui/plata/elegir_tipo.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

// Gets the account-kind and income-kind chips from `chips_tipo_cuenta` and `chips_tipo_ingreso`,
// then checks their order, their starting choice, how a press reaches the form state, and how
// `marcar_elegido` selects among them.
class ElegirTipoTest : public QObject {
  Q_OBJECT
 private slots:
  void tipos_de_cuenta_y_de_ingreso() {
    Entorno e;
    TarveloApp& app = e.abrir();
    const std::vector<OpcionDe<TipoCuenta>> cuentas = chips_tipo_cuenta(app);
    const std::vector<OpcionDe<TipoIngreso>> ingresos = chips_tipo_ingreso(app);
    // The chips come back without a parent, so they are reparented here and Qt deletes them along
    // with `dueno` when the test ends.
    QWidget dueno;
    QStringList ids;
    // The comma operator reparents each chip and records its object name, so `ids` lists the four
    // account kinds and then the three income kinds in the order they are built.
    for (const auto& o : cuentas) o.boton->setParent(&dueno), ids << o.boton->objectName();
    for (const auto& o : ingresos) o.boton->setParent(&dueno), ids << o.boton->objectName();
    QCOMPARE(ids, (QStringList{"Efectivo", "Banco", "Billetera virtual", "Tarjeta de crédito", "Sueldo",
                               "Otro ingreso", "Ya tenía"}));
    QVERIFY(cuentas[2].boton->elegido() && !cuentas[0].boton->elegido());  // Billetera at start
    QVERIFY(ingresos[0].boton->elegido() && !ingresos[2].boton->elegido());  // Sueldo at start
    // An account-kind chip is built with no `Punto` child, so it shows no colour dot.
    QVERIFY(cuentas[0].boton->findChild<Punto*>() == nullptr);
    // A press writes the chosen value into `app.form_plata`: chip 3 is the card kind and income
    // chip 2 is the opening-balance kind.
    prueba::pulsar(cuentas[3].boton);
    QCOMPARE(app.form_plata.tipo_cuenta_form, TipoCuenta::Tarjeta);
    prueba::pulsar(ingresos[2].boton);
    QCOMPARE(app.form_plata.tipo_ingreso_form, TipoIngreso::SaldoInicial);
    // Marking a kind marks the chip that shows it, and only that one.
    for (const auto& o : cuentas) {
      // After each call, exactly one chip is selected, the one whose `valor` matches; this is
      // checked for every value in turn.
      marcar_elegido(cuentas, o.valor);
      for (const auto& otro : cuentas) QCOMPARE(otro.boton->elegido(), otro.boton == o.boton);
    }
    for (const auto& o : ingresos) {
      marcar_elegido(ingresos, o.valor);
      QVERIFY(o.boton->elegido());
      // The label of each income chip is the UTF-8 text that `nombre_de_ingreso` gives for its
      // value.
      QCOMPARE(o.boton->texto(), QString::fromUtf8(nombre_de_ingreso(o.valor)));
    }
  }
};

QTEST_MAIN(ElegirTipoTest)
#include "elegir_tipo_test.moc"
