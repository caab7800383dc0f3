// Choosers as keyboard and screen-reader users know them: every chip shown whole at any width,
// one Tab stop per chooser, arrows that choose, a group of radio buttons named by its caption.
#include <QAccessible>
#include <QDebug>
#include <QRegularExpression>
#include <QScrollArea>

#include "anotar/anotar_ayuda.hpp"
#include "deudas/deudas_ayuda.hpp"
#include "ui/piezas/grupo.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Six more accounts that are not cards, with long names, and a card: eight chips a chooser.
void muchas_cuentas(TarveloApp& app) {
  prueba::agregar_cuenta(app, 3, "Mercado Pago de todos los días", TipoCuenta::Billetera, Persona::Ella);
  prueba::agregar_cuenta(app, 4, "Banco Provincia sueldo", TipoCuenta::Banco, Persona::Yo);
  prueba::agregar_cuenta(app, 5, "Caja de ahorro en dólares", TipoCuenta::Banco, Persona::Ella);
  prueba::agregar_cuenta(app, 6, "Visa Signature Internacional Platinum", TipoCuenta::Tarjeta, Persona::Yo);
  prueba::agregar_cuenta(app, 7, "Cuenta DNI", TipoCuenta::Billetera, Persona::Yo);
  prueba::agregar_cuenta(app, 8, "Ualá", TipoCuenta::Billetera, Persona::Ella);
  prueba::agregar_cuenta(app, 9, "Brubank ahorro para las vacaciones", TipoCuenta::Banco, Persona::Yo);
}

// The chips not dropped whose id starts with `prefijo`.
QList<Pulsable*> chips(QWidget* raiz, const QString& prefijo) {
  QList<Pulsable*> v;
  for (Pulsable* p : raiz->findChildren<Pulsable*>(QRegularExpression(QStringLiteral("^") + prefijo))) {
    if (!p->isHidden() && p->isCheckable()) v << p;
  }
  return v;
}

// Whether `w` is shown and each box it sits in, up to the page, holds all of it.
bool entero(QWidget* w) {
  if (!w->isVisible()) return false;
  QRect r = w->rect();
  for (QWidget* p = w; p->parentWidget() && !qobject_cast<QScrollArea*>(p->parentWidget()->parentWidget()); p = p->parentWidget()) {
    r.translate(p->pos());
    if (!p->parentWidget()->rect().contains(r)) {
      qWarning() << w->objectName() << "at" << r << "outside its" << p->parentWidget()->metaObject()->className()
                 << p->parentWidget()->rect();
      return false;
    }
  }
  return true;
}

void refrescar(TarveloApp& app) {
  app.refrescar();
  prueba::asentar();
}

// The account choosers of every page, shown: the chips of each and how many it offers.
struct Elector {
  Pantalla pantalla;
  QString prefijo;
  int cantidad;
};

}  // namespace

class GrupoTest : public QObject {
  Q_OBJECT
 private slots:
  void cada_chip_se_ve_entero_data() {
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("alto");
    QTest::newRow("la ventana mínima") << 760 << 520;
    QTest::newRow("la ventana al abrir") << 920 << 680;
  }
  void cada_chip_se_ve_entero() {
    QFETCH(int, ancho);
    QFETCH(int, alto);
    Entorno e;
    TarveloApp& app = e.abrir();
    muchas_cuentas(app);
    app.libro.deudas.push_back(prueba::deuda(20, 9'000'000));
    app.libro.ultimo_id = 30;
    app.resize(ancho, alto);
    const Elector electores[] = {
        {Pantalla::Anotar, "fuente-0-", 10},  {Pantalla::Plata, "ingreso-", 8}, {Pantalla::Plata, "pase-de-", 8},
        {Pantalla::Plata, "pase-a-", 8},      {Pantalla::Plata, "contar-", 8},  {Pantalla::Deudas, "entra-", 9},
        {Pantalla::Deudas, "pago-", 8},
    };
    for (const Elector& el : electores) {
      prueba::ir_asentado(app, el.pantalla);
      if (el.prefijo == QLatin1String("pago-")) {
        HALLAR(pagar, Pulsable, &app, "pagar-20");
        prueba::pulsar(pagar);
        refrescar(app);
      }
      const QList<Pulsable*> vistos = chips(&app, el.prefijo);
      QCOMPARE(vistos.size(), el.cantidad);
      // Once the layout has settled: a loaded machine may deliver its requests late.
      for (Pulsable* c : vistos) QTRY_VERIFY2(entero(c), qPrintable(c->objectName()));
    }
  }

  void se_lee_como_radios_en_un_grupo_con_su_leyenda_data() {
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("grupo");
    const auto fila = [](const char* nombre, Pantalla p, const char* id, const char* grupo) {
      QTest::newRow(nombre) << int(p) << QString::fromUtf8(id) << QString::fromUtf8(grupo);
    };
    fila("source of a purchase", Pantalla::Anotar, "fuente-0-Cuenta(1)", "¿De dónde salió la plata?");
    fila("week or month", Pantalla::Resumen, "Semana", "Período");
    fila("income kind", Pantalla::Plata, "Sueldo", "Tipo de ingreso");
    fila("income account", Pantalla::Plata, "ingreso-1", "Entró a");
    fila("transfer from", Pantalla::Plata, "pase-de-1", "De");
    fila("transfer to", Pantalla::Plata, "pase-a-2", "A");
    fila("account owner", Pantalla::Plata, "dueno-Ella", "¿De quién?");
    fila("account kind", Pantalla::Plata, "Banco", "Tipo de cuenta");
    fila("debt mode", Pantalla::Deudas, "En cuotas", "Forma de pago");
    fila("where borrowed money went", Pantalla::Deudas, "entra-None", "¿Les dieron la plata? Elegí a qué cuenta entró");
    fila("paying account", Pantalla::Deudas, "pago-1", "sale de");
  }
  void se_lee_como_radios_en_un_grupo_con_su_leyenda() {
    QFETCH(int, pantalla);
    QFETCH(QString, id);
    QFETCH(QString, grupo);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.deudas.push_back(prueba::deuda(20, 9'000'000));
    app.libro.ultimo_id = 30;
    prueba::ir_asentado(app, Pantalla(pantalla));
    if (Pantalla(pantalla) == Pantalla::Plata) {
      HALLAR(agregar, Pulsable, &app, "agregar-cuenta");
      prueba::pulsar(agregar);
      refrescar(app);
    }
    if (id.startsWith(QLatin1String("pago-"))) {
      HALLAR(pagar, Pulsable, &app, "pagar-20");
      prueba::pulsar(pagar);
      refrescar(app);
    }
    HALLAR(opcion, Pulsable, &app, id);
    QAccessibleInterface* a = prueba::accesible(opcion);
    QCOMPARE(int(a->role()), int(QAccessible::RadioButton));
    QVERIFY(a->state().checkable);
    QCOMPARE(bool(a->state().checked), opcion->elegido());
    QCOMPARE(a->text(QAccessible::Name), opcion->texto());
    QAccessibleInterface* padre = a->parent();
    QVERIFY(padre);
    QCOMPARE(int(padre->role()), int(QAccessible::Grouping));
    QCOMPARE(padre->text(QAccessible::Name), grupo);
    // Its press chooses it, as a click does.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    refrescar(app);
    HALLAR(despues, Pulsable, &app, id);
    QVERIFY(despues->elegido());
    QVERIFY(prueba::accesible(despues)->state().checked);
  }

  // Tab enters a chooser on its choice and leaves it with the next press; the arrows choose.
  void una_parada_y_flechas_que_eligen() {
    Entorno e;
    TarveloApp& app = e.abrir();
    QApplication::setActiveWindow(&app);
    QVERIFY(QTest::qWaitForWindowActive(&app));
    muchas_cuentas(app);
    app.form_plata.cuenta_ingreso = 4;
    prueba::ir_asentado(app, Pantalla::Plata);
    HALLAR(elegido, Pulsable, &app, "ingreso-4");
    QVERIFY(elegido->elegido());
    const auto* grupo = qobject_cast<GrupoDeOpciones*>(elegido->parentWidget());
    QVERIFY(grupo);
    int paradas = 0;
    for (Pulsable* c : grupo->opciones()) paradas += (c->focusPolicy() & Qt::TabFocus) ? 1 : 0;
    QCOMPARE(paradas, 1);

    // Backwards from what follows the chooser lands on the choice, and Tab leaves it.
    QWidget* cuanto = app.form_plata.campo_monto_ingreso;
    cuanto->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cuanto, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), elegido);
    QTest::keyClick(elegido, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cuanto);
    QTest::keyClick(cuanto, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), elegido);
    QTest::keyClick(elegido, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!grupo->isAncestorOf(QApplication::focusWidget()));

    // Right and Down choose the next account that is not a card, Left and Up the previous,
    // round from the last to the first.
    elegido->setFocus(Qt::TabFocusReason);
    const struct {
      Qt::Key tecla;
      Id cuenta;
    } pasos[] = {{Qt::Key_Right, 5}, {Qt::Key_Right, 7}, {Qt::Key_Down, 8}, {Qt::Key_Right, 9},
                 {Qt::Key_Right, 1}, {Qt::Key_Left, 9},  {Qt::Key_Up, 8}};
    for (const auto& paso : pasos) {
      QTest::keyClick(QApplication::focusWidget(), paso.tecla);
      refrescar(app);
      QCOMPARE(app.form_plata.cuenta_ingreso, std::optional<Id>(paso.cuenta));
      const QString id = QStringLiteral("ingreso-%1").arg(paso.cuenta);
      QCOMPARE(QApplication::focusWidget()->objectName(), id);
      QVERIFY(prueba::elegido(&app, id));
      QVERIFY(QApplication::focusWidget()->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(prueba::aviso(app), QString());  // as a click: the status stays as it was

    // The same in an option frame: "Mes" from "Semana".
    prueba::ir_asentado(app, Pantalla::Resumen);
    HALLAR(semana, Pulsable, &app, "Semana");
    semana->setFocus(Qt::TabFocusReason);
    QTest::keyClick(semana, Qt::Key_Right);
    refrescar(app);
    QCOMPARE(app.periodo, Periodo::Mes);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Mes"));
  }
};

QTEST_MAIN(GrupoTest)
#include "grupo_test.moc"
