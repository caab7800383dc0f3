// The figures and texts of "Anotar" that need no window.
#include <QtTest>

#include "comun/registros_de_prueba.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"
#include "modelo/gastos.hpp"
#include "modelo/libro.hpp"
#include "modelo/movimientos.hpp"
#include "ui/anotar/anotar_logica.hpp"

using namespace tarvelo;

namespace {

// Copies the ids in list order, so a test can compare an ordering or a filter as one vector of
// numbers.
std::vector<Id> ids(const std::vector<const Gasto*>& gastos) {
  std::vector<Id> v;
  for (const Gasto* g : gastos) v.push_back(g->id);
  return v;
}

// A book with Ella's cash (1), Yo's cash (2), Yo's bank (3) and Ella's card (4).
Libro libro_con_tarjeta() {
  // The two cash accounts come from libro_nuevo; ultimo_id is raised to 4 to match the highest id
  // added here.
  Libro l = libro_nuevo();
  l.cuentas.push_back({3, "Banco", TipoCuenta::Banco, Persona::Yo});
  l.cuentas.push_back({4, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
  l.ultimo_id = 4;
  return l;
}

}  // namespace

// Exercises the form reader, the list ordering and filtering, and the texts and pills of the
// "Anotar" rows, each on a small book built in the test, with no window shown.
class AnotarLogica : public QObject {
  Q_OBJECT

 private slots:
  // The installments of a purchase that owes something: the count reader with 1 for an
  // empty input and the form's own message.
  void cuotas_data() {
    // Each row holds the typed installments text, whether it should be accepted and the count
    // expected when it is; rejected rows expect the shared message instead.
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<bool>("entendido");
    QTest::addColumn<uint>("cuotas");
    QTest::newRow("vacío es una") << "" << true << 1u;
    QTest::newRow("número") << "12" << true << 12u;
    QTest::newRow("con más") << "+3" << true << 3u;
    QTest::newRow("cero pasa a la regla") << "0" << true << 0u;
    // 4294967295 is the largest 32-bit unsigned value and is accepted; one more, 4294967296, must
    // be refused rather than wrap around to 0.
    QTest::newRow("máximo de 32 bits") << "4294967295" << true << 4294967295u;
    QTest::newRow("no entra en 32 bits") << "4294967296" << false << 0u;
    QTest::newRow("menos") << "-3" << false << 0u;
    QTest::newRow("más solo") << "+" << false << 0u;
    QTest::newRow("menos solo") << "-" << false << 0u;
    QTest::newRow("dos más") << "++3" << false << 0u;
    QTest::newRow("palabra detrás") << "3 cuotas" << false << 0u;
    QTest::newRow("decimal") << "3,5" << false << 0u;
  }
  // The purchase goes on account 4, the card, and card rows read the installments text, so every
  // row of the data above reaches the installments reader.
  void cuotas() {
    QFETCH(QString, escrito);
    QFETCH(bool, entendido);
    QFETCH(uint, cuotas);
    GastoEscrito e;
    e.detalle = "Tele";
    e.renglones = {{4, "100"}};
    e.cuotas = escrito.toStdString();
    const auto r = leer_gasto_escrito(e, libro_con_tarjeta(), std::nullopt, momento(HOY_PRUEBA, 10));
    QCOMPARE(r.ok(), entendido);
    if (entendido) {
      QCOMPARE(r->cuotas, cuotas);
    } else {
      QCOMPARE(r.error(), std::string(mensaje_cuotas_no_entendidas));
    }
  }

  // Ids 2 and 5 share 12:00 and stay in input order, then 1 and 3 at 9:00, then 4 from the day
  // before: newest first, and equal moments keep their input order.
  void ordenar_del_mas_nuevo_y_estable() {
    const Registros<Gasto> gastos = {
        gasto(1, momento(HOY_PRUEBA, 9)),      gasto(2, momento(HOY_PRUEBA, 12)),
        gasto(3, momento(HOY_PRUEBA, 9)),      gasto(4, momento(dia(2025, 12, 15), 23, 59)),
        gasto(5, momento(HOY_PRUEBA, 12)),
    };
    std::vector<const Gasto*> lista;
    for (const Gasto& g : gastos) lista.push_back(&g);
    ordenar_gastos(lista);
    QCOMPARE(ids(lista), (std::vector<Id>{2, 5, 1, 3, 4}));
  }

  // Ids 2 and 4 fall on HOY_PRUEBA at its first and last minute and are kept; the others lie on
  // other dates, however close in time. An empty input gives an empty result.
  void del_dia_solo_por_fecha() {
    const Registros<Gasto> gastos = {
        gasto(1, momento(dia(2025, 12, 15), 23, 59)), gasto(2, momento(HOY_PRUEBA, 0)),
        gasto(3, momento(dia(2025, 12, 17), 0)),      gasto(4, momento(HOY_PRUEBA, 23, 59)),
        gasto(5, momento(dia(2024, 12, 16), 12)),
    };
    QCOMPARE(ids(gastos_del_dia(gastos, HOY_PRUEBA)), (std::vector<Id>{2, 4}));
    QVERIFY(gastos_del_dia({}, HOY_PRUEBA).empty());
  }

  // Amounts are in cents: 150000 shows as $1.500 and 5 as $0,05. The colour follows the account's
  // owner, the unknown account 9 shows "?" in grey, only the card pill takes the installments
  // suffix, and the output keeps the order of the parts.
  void pildoras_de_las_partes() {
    const Libro l = libro_con_tarjeta();
    const std::vector<Parte> partes = {{2, 150000}, {4, 300000}, {9, 5}, {1, 100}};
    const std::vector<PildoraDeParte> esperadas = {
        {estilo::azul_yo, "Efectivo (Yo) $1.500"},
        {estilo::rosa_ella, "Visa $3.000 · 3 cuotas"},
        {estilo::gris_leyenda, "? $0,05"},
        {estilo::rosa_ella, "Efectivo (Ella) $1"},
    };
    QCOMPARE(partes_de_la_fila(partes, l, " · 3 cuotas"), esperadas);
  }

  // The suffix is empty with no debt or with a single installment. 50000 cents reads $500, and
  // with no debt the lender's parentheses stay empty.
  void sufijo_y_prestada() {
    Deuda d;
    d.acreedor = "Juan";
    d.cuotas = 1;
    QCOMPARE(sufijo_de_cuotas(nullptr), std::string());
    QCOMPARE(sufijo_de_cuotas(&d), std::string());
    d.cuotas = 3;
    QCOMPARE(sufijo_de_cuotas(&d), std::string(" · 3 cuotas"));
    QCOMPARE(texto_de_prestada(&d, 50000, " · 3 cuotas"), std::string("Prestada (Juan) $500 · 3 cuotas"));
    QCOMPARE(texto_de_prestada(nullptr, 50000, ""), std::string("Prestada () $500"));
  }

  // Takes the first account in book order that is neither a card nor in use: with {1} it gives 2,
  // with {2, 1} it gives 3, and with all three cash and bank accounts in use it gives none. The
  // default account is 1, or 0 when the book holds only a card.
  void otra_parte_recorre_cuentas_sin_tarjeta() {
    const Libro l = libro_con_tarjeta();
    std::vector<Id> en_uso = {1};
    QCOMPARE(cuenta_para_otra_parte(l, en_uso), std::optional<Id>(2));
    en_uso = {2, 1};
    QCOMPARE(cuenta_para_otra_parte(l, en_uso), std::optional<Id>(3));
    en_uso = {1, 2, 3};
    QCOMPARE(cuenta_para_otra_parte(l, en_uso), std::optional<Id>());
    Libro solo_tarjeta;
    solo_tarjeta.cuentas.push_back({4, "Visa", TipoCuenta::Tarjeta, Persona::Ella});
    QCOMPARE(cuenta_para_otra_parte(solo_tarjeta, {}), std::optional<Id>());
    QCOMPARE(cuenta_por_defecto(solo_tarjeta), Id{0});
    QCOMPARE(cuenta_por_defecto(l), Id{1});
  }

  // With no fecha or hora the whole `ahora` is taken, seconds included. "1.500" becomes 150000
  // cents. With no borrowed row, prestado is 0 and cuotas falls back to 1. The lender's name is
  // still kept.
  void leer_el_form_por_defecto() {
    const Libro l = libro_con_tarjeta();
    GastoEscrito e;
    e.detalle = "Super";
    e.renglones = {{1, "1.500"}};
    e.cuotas = "nada";  // not read: nothing is owed
    e.quien_presto = "Juan";
    const FechaHora ahora{HOY_PRUEBA, 10 * 3600 + 5 * 60 + 7, 0};
    const auto d = leer_gasto_escrito(e, l, std::nullopt, ahora);
    QVERIFY(d.ok());
    QCOMPARE(d->fecha, ahora);
    QCOMPARE(d->partes, (std::vector<Parte>{{1, 150000}}));
    QCOMPARE(d->prestado, Monto{0});
    QCOMPARE(d->cuotas, 1u);
    QVERIFY(!d->vence);
    QCOMPARE(d->detalle, std::string("Super"));
    QCOMPARE(d->quien_presto, std::string("Juan"));
  }

  // Rows with no account are borrowed amounts: "0" plus "2" gives prestado 200 cents. An account
  // row with an empty amount becomes a part of 0, and "100" becomes 10000. Here "10/1" resolves to
  // January 10, 2026.
  void leer_el_form_con_deuda() {
    const Libro l = libro_con_tarjeta();
    const FechaHora ahora = momento(HOY_PRUEBA, 10);
    GastoEscrito e;
    e.renglones = {{1, "100"}, {std::nullopt, "0"}, {std::nullopt, "2"}, {1, ""}};
    e.cuotas = "+3";
    e.vence = "10/1";
    e.quien_presto = "Juan";
    auto d = leer_gasto_escrito(e, l, std::nullopt, ahora);
    QVERIFY(d.ok());
    QCOMPARE(d->partes, (std::vector<Parte>{{1, 10000}, {1, 0}}));
    QCOMPARE(d->prestado, Monto{200});
    QCOMPARE(d->cuotas, 3u);
    QCOMPARE(d->vence, std::optional<Fecha>(dia(2026, 1, 10)));
    QCOMPARE(d->quien_presto, std::string("Juan"));

    // A card row reads the installments even at 0, and drops the lender.
    e.renglones = {{4, ""}, {2, "5"}};
    d = leer_gasto_escrito(e, l, std::nullopt, ahora);
    QVERIFY(d.ok());
    QCOMPARE(d->cuotas, 3u);
    QCOMPARE(d->quien_presto, std::string());

    // Borrowed rows of 0 owe nothing: the broken installments text is never read.
    e.renglones = {{1, "5"}, {std::nullopt, "0"}};
    e.cuotas = "-3";
    QVERIFY(leer_gasto_escrito(e, l, std::nullopt, ahora).ok());
  }

  // An existing purchase, id 7, keeps its stored moment, with its seconds and its third field 9. A
  // new date alone keeps that time of day. A new hora replaces it with momento's 08:15.
  void leer_el_form_editando() {
    Libro l = libro_con_tarjeta();
    Gasto g = gasto(7, FechaHora{dia(2025, 3, 5), 8 * 3600 + 15 * 60 + 42, 9});
    l.gastos.push_back(g);
    GastoEscrito e;
    e.renglones = {{1, "1"}};
    const FechaHora ahora = momento(HOY_PRUEBA, 10);
    QCOMPARE(leer_gasto_escrito(e, l, Id{7}, ahora)->fecha, g.fecha);
    e.fecha = "6/3";
    QCOMPARE(leer_gasto_escrito(e, l, Id{7}, ahora)->fecha, (FechaHora{dia(2025, 3, 6), g.fecha.segundo, 9}));
    e.hora = "08:15";
    QCOMPARE(leer_gasto_escrito(e, l, Id{7}, ahora)->fecha, momento(dia(2025, 3, 6), 8, 15));
    // A purchase that is gone takes the current moment.
    e.fecha = e.hora = "";
    QCOMPARE(leer_gasto_escrito(e, l, Id{99}, ahora)->fecha, ahora);
  }

  // Errors follow a fixed order: date, hour, amounts in row order, installments, then due date. In
  // the third case only "abc" is reported, because "1,234" comes after it and is never reached.
  // The last case needs a borrowed row so that the due date is read at all.
  void leer_el_form_primer_error() {
    const Libro l = libro_con_tarjeta();
    struct Caso {
      const char* nombre;
      GastoEscrito escrito;
      std::string error;
    };
    auto form = [](std::vector<RenglonEscrito> r, std::string fecha, std::string hora, std::string cuotas,
                   std::string vence) {
      GastoEscrito e;
      e.renglones = std::move(r);
      e.fecha = std::move(fecha);
      e.hora = std::move(hora);
      e.cuotas = std::move(cuotas);
      e.vence = std::move(vence);
      return e;
    };
    const std::vector<Caso> casos = {
        {"fecha antes que todo", form({{1, "abc"}}, "31/11", "25:00", "x", "x"),
         "No entiendo la fecha «31/11». Usá día/mes"},
        {"hora antes que montos", form({{1, "abc"}}, "", "25:00", "x", "x"), "No entiendo la hora «25:00». Usá 14:30"},
        {"primer monto que falla", form({{1, "5"}, {2, "abc"}, {3, "1,234"}}, "", "", "", ""),
         "No entiendo el monto «abc»"},
        {"cuotas antes que vencimiento", form({{4, "5"}}, "", "", "3 cuotas", "x"), mensaje_cuotas_no_entendidas},
        {"vencimiento", form({{std::nullopt, "5"}}, "", "", "", "40/1"), "No entiendo la fecha «40/1». Usá día/mes"},
    };
    for (const Caso& c : casos) {
      const auto d = leer_gasto_escrito(c.escrito, l, std::nullopt, momento(HOY_PRUEBA, 10));
      QVERIFY2(!d.ok(), c.nombre);
      QCOMPARE(d.error(), c.error);
    }
  }

  // Total: 8000 + 1000 + 0 + 4000 = 13000 cents, shown as $130. Account 1 gets an income of 10000
  // and pays 8000 + 4000, which leaves -2000 cents, or -$20.
  void texto_de_gasto_anotado() {
    Libro l = libro_con_tarjeta();
    QVERIFY(registrar_ingreso(l, momento(HOY_PRUEBA, 8), 1, TipoIngreso::Sueldo, 10000, "").ok());
    DatosGasto datos;
    datos.detalle = "Super";
    datos.fecha = momento(HOY_PRUEBA, 10);
    datos.partes = {{1, 8000}, {2, 1000}, {4, 0}, {1, 4000}};
    datos.cuotas = 1;
    const auto id = guardar_gasto(l, std::nullopt, datos);
    // On failure, the message printed is the save error itself.
    QVERIFY2(id.ok(), id.ok() ? "" : id.error().c_str());
    // Ella's cash received money and ends at -$20: warned once per row on it.
    // Yo's cash never received money; the card is never warned about.
    QCOMPARE(texto_gasto_anotado(l, *id, false, datos),
             std::string("Anotado: $130. Ojo, saldo en rojo (Efectivo (Ella): -$20)"
                         ". Ojo, saldo en rojo (Efectivo (Ella): -$20)"));
    QCOMPARE(texto_gasto_anotado(l, *id, true, datos).substr(0, 26), std::string("Cambios guardados ($130). "));

    DatosGasto en_cuotas;
    en_cuotas.detalle = "Tele";
    en_cuotas.fecha = momento(HOY_PRUEBA, 11);
    en_cuotas.partes = {{4, 150000}};
    en_cuotas.cuotas = 3;
    const auto otro = guardar_gasto(l, std::nullopt, en_cuotas);
    QVERIFY(otro.ok());
    // 150000 cents over 3 installments gives $500 each.
    QCOMPARE(texto_gasto_anotado(l, *otro, false, en_cuotas), std::string("Anotado: $1.500, en 3 cuotas de $500"));
  }
};

// Runs the tests without creating a GUI application, since nothing here needs a window.
QTEST_GUILESS_MAIN(AnotarLogica)
#include "anotar_logica_test.moc"
