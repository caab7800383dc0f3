// Choosers: account chips, owner options, the period options and a partner's money pill.
#include "ayuda.hpp"
#include "modelo/cuentas.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/elegir_vivo.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/resumen/resumen_acciones.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Set by the account chooser's callback; it is global, so a test resets it before a check that
// reads it.
Id elegida_por_el_click = 0;
void recordar_cuenta(TarveloApp&, Id id) { elegida_por_el_click = id; }

// Set by the person chooser's callback, in the same way.
Persona persona_elegida = Persona::Yo;
void recordar_persona(TarveloApp&, Persona p) { persona_elegida = p; }

// Ella: Efectivo (1), Visa (3, a card), Mercado Pago (4); Yo: Efectivo (2).
Libro libro_con_tarjeta() {
  // A new book's two Efectivo accounts come first; ultimo_id is raised to 4, the highest id now in
  // use.
  Libro l = libro_nuevo();
  l.cuentas.push_back({3, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
  l.cuentas.push_back({4, "Mercado Pago", TipoCuenta::Billetera, Persona::Ella});
  l.ultimo_id = 4;
  return l;
}

// The live account chooser as the pages build it, standing on `elegida` (0: none).
std::unique_ptr<ElegirCuentaVivo> elegir_cuenta(TarveloApp& app, const QString& prefijo, Id elegida) {
  // The callback goes through app.al_elegir, as on the pages, so clicking a chip calls
  // recordar_cuenta with that chip's id.
  auto fila = std::make_unique<ElegirCuentaVivo>(app.libro, QString(), prefijo, app.al_elegir(recordar_cuenta));
  fila->mostrar(NombresDeCuentas(app.libro), elegida);
  return fila;
}

// Collects the object names of every Pulsable below `w`, in the order findChildren returns them.
QStringList ids_de(QWidget* w) {
  QStringList ids;
  for (auto* p : w->findChildren<Pulsable*>()) ids << p->objectName();
  return ids;
}

// The marks left by a click that a chooser must not touch.
void poner_aviso_y_marca(TarveloApp& app) {
  // A notice and a pending delete mark that a chooser click must leave as they are.
  app.poner_aviso(Aviso::Tipo::Info, "Anotado: $5");
  app.por_borrar = Registro{Registro::Tipo::Gasto, 9};
}
void siguen_aviso_y_marca(TarveloApp& app) {
  QVERIFY(app.aviso && app.aviso->texto == "Anotado: $5");
  QVERIFY(app.por_borrar == (Registro{Registro::Tipo::Gasto, 9}));
}

}  // namespace

class ElegirTest : public QObject {
  Q_OBJECT
 private slots:
  // The card, account 3, gets no chip, and the rest follow the book's order, with account 2 the
  // chosen one.
  void elegir_cuenta_no_ofrece_tarjetas_y_sigue_el_orden_del_libro() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro = libro_con_tarjeta();
    poner_aviso_y_marca(app);
    const auto fila = elegir_cuenta(app, QStringLiteral("pago"), 2);
    QCOMPARE(ids_de(fila.get()), (QStringList{"pago-1", "pago-2", "pago-4"}));
    auto* uno = fila->findChild<Pulsable*>(QStringLiteral("pago-1"));
    auto* dos = fila->findChild<Pulsable*>(QStringLiteral("pago-2"));
    auto* mp = fila->findChild<Pulsable*>(QStringLiteral("pago-4"));
    QCOMPARE(uno->texto(), QString::fromStdString(nombre_para_mostrar(app.libro, 1)));
    QVERIFY(uno->texto() != dos->texto());  // two "Efectivo" are told apart
    QCOMPARE(mp->texto(), QStringLiteral("Mercado Pago"));
    QVERIFY(!uno->elegido() && dos->elegido() && !mp->elegido());
    // Dot colours follow each account's owner: pink for Ella, blue for Yo.
    QCOMPARE(uno->findChild<Punto*>()->color(), estilo::rosa_ella);
    QCOMPARE(dos->findChild<Punto*>()->color(), estilo::azul_yo);

    prueba::pulsar(mp);
    QCOMPARE(elegida_por_el_click, Id{4});
    siguen_aviso_y_marca(app);
  }

  // Choosing 0 marks no chip, and a book with only card accounts gives a row with no chips.
  void elegir_cuenta_sin_elegida_ni_cuentas_data() {
    QTest::addColumn<bool>("solo_tarjetas");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("el 0 elegido no elige ninguno") << false << QStringList{"ingreso-1", "ingreso-2", "ingreso-4"};
    QTest::newRow("solo tarjetas: una fila vacía") << true << QStringList{};
  }
  void elegir_cuenta_sin_elegida_ni_cuentas() {
    QFETCH(bool, solo_tarjetas);
    QFETCH(QStringList, ids);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro = libro_con_tarjeta();
    // Keeps only the card accounts.
    if (solo_tarjetas) std::erase_if(app.libro.cuentas, [](const Cuenta& c) { return c.tipo != TipoCuenta::Tarjeta; });
    const auto fila = elegir_cuenta(app, QStringLiteral("ingreso"), 0);
    QCOMPARE(ids_de(fila.get()), ids);
    for (auto* chip : fila->findChildren<Pulsable*>()) QVERIFY(!chip->elegido());
    if (!ids.isEmpty()) {
      // Reset so that an id left over from an earlier run can't pass the check.
      elegida_por_el_click = 0;
      // ids[1] is the chip of account 2, so the click must report 2.
      prueba::pulsar(fila->findChild<Pulsable*>(ids[1]));
      QCOMPARE(elegida_por_el_click, Id{2});
    }
  }

  // Ella's option shows the name stored in the book while Yo keeps "Yo". The third argument,
  // Persona::Yo, is the current choice, so only that option is marked.
  void elegir_persona_usa_los_nombres_del_libro() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.nombre_ella = "Ana";
    poner_aviso_y_marca(app);
    std::unique_ptr<Pulsable> ella(elegir_persona(QStringLiteral("dueno"), app.libro, Persona::Yo, app.al_elegir(recordar_persona), Persona::Ella));
    std::unique_ptr<Pulsable> yo(elegir_persona(QStringLiteral("dueno"), app.libro, Persona::Yo, app.al_elegir(recordar_persona), Persona::Yo));
    QCOMPARE(ella->objectName(), QStringLiteral("dueno-Ella"));
    QCOMPARE(yo->objectName(), QStringLiteral("dueno-Yo"));
    QCOMPARE(ella->texto(), QStringLiteral("Ana"));
    QCOMPARE(yo->texto(), QStringLiteral("Yo"));
    QVERIFY(!ella->elegido() && yo->elegido());
    prueba::pulsar(ella.get());
    QCOMPARE(persona_elegida, Persona::Ella);
    siguen_aviso_y_marca(app);
  }

  // Any period option, even the one already chosen, sets the period and resets periodo_atras to 0,
  // bringing the view back to the current week or month.
  void semana_o_mes_vuelve_al_periodo_actual_data() {
    QTest::addColumn<int>("antes");
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<int>("despues");
    // Periods are passed as int so the data columns can hold them.
    QTest::newRow("Mes, tres semanas atrás") << int(Periodo::Semana) << "Mes" << int(Periodo::Mes);
    QTest::newRow("Semana otra vez, tres semanas atrás") << int(Periodo::Semana) << "Semana" << int(Periodo::Semana);
    QTest::newRow("Semana desde Mes") << int(Periodo::Mes) << "Semana" << int(Periodo::Semana);
  }
  void semana_o_mes_vuelve_al_periodo_actual() {
    QFETCH(int, antes);
    QFETCH(QString, opcion);
    QFETCH(int, despues);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.periodo = Periodo(antes);
    // The view starts three periods back, which the click must undo.
    app.periodo_atras = 3;
    poner_aviso_y_marca(app);
    std::unique_ptr<Pulsable> semana(opcion_con_accion(Periodo::Semana, QStringLiteral("Semana"), app.periodo, app.al_elegir(elegir_semana_o_mes)));
    std::unique_ptr<Pulsable> mes(opcion_con_accion(Periodo::Mes, QStringLiteral("Mes"), app.periodo, app.al_elegir(elegir_semana_o_mes)));
    QCOMPARE(semana->elegido(), app.periodo == Periodo::Semana);
    QCOMPARE(mes->elegido(), app.periodo == Periodo::Mes);
    prueba::pulsar(opcion == "Mes" ? mes.get() : semana.get());
    QCOMPARE(int(app.periodo), despues);
    QCOMPARE(app.periodo_atras, 0u);
    siguen_aviso_y_marca(app);
  }

  // The pill shows Ana's cash. With no income it reads "sin cargar" even after spending; otherwise
  // it shows income minus spending, red when negative.
  void pildora_de_saldo_data() {
    QTest::addColumn<Monto>("ingreso");  // into Ana's cash; 0: none
    QTest::addColumn<Monto>("gasto");    // from Ana's cash
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("rojo");
    QTest::newRow("nada anotado") << Monto{0} << Monto{0} << "Ana: sin cargar" << false;
    QTest::newRow("gastado sin ingresos") << Monto{0} << Monto{5000} << "Ana: sin cargar" << false;
    QTest::newRow("positivo") << Monto{123456} << Monto{0} << "Ana: $1.234,56" << false;
    // 1000 in minus 5000 out is -4000 cents, shown as "-$40".
    QTest::newRow("negativo") << Monto{1000} << Monto{5000} << "Ana: -$40" << true;
  }
  void pildora_de_saldo() {
    QFETCH(Monto, ingreso);
    QFETCH(Monto, gasto);
    QFETCH(QString, texto);
    QFETCH(bool, rojo);
    Libro l = libro_nuevo();
    l.nombre_ella = "Ana";
    // Income and spending both use account 1, Ella's Efectivo.
    if (ingreso) l.ingresos.push_back(Ingreso{3, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, ingreso, ""});
    if (gasto) l.gastos.push_back(Gasto{4, prueba::ahora_fijo, "pan", "", {{1, gasto}}, 0});
    std::unique_ptr<QWidget> pildora(saldo_de_persona(l, Persona::Ella));
    // The widget is read as a Pildora to reach its label and dot.
    auto* p = static_cast<Pildora*>(pildora.get());
    QCOMPARE(p->rotulo->text(), texto);
    QCOMPARE(p->rotulo->property("tono") == QStringLiteral("rojo"), rojo);
    QCOMPARE(p->punto->color(), estilo::rosa_ella);
  }
};

QTEST_MAIN(ElegirTest)
#include "elegir_test.moc"
