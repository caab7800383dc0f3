// What "Plata" shows: the people's columns, the forms it draws, the choosers following the
// state, the cash count's line following typing, and the movement list.
#include "plata_ayuda.hpp"
#include "ui/piezas/estilo.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

QLabel* total_de(TarveloApp& app, const char* persona) {
  return prueba::buscar<QLabel>(&app, QStringLiteral("total-%1").arg(persona));
}

QString linea_conteo(TarveloApp& app) {
  QLabel* l = prueba::buscar<QLabel>(&app, QStringLiteral("linea-conteo"));
  return l ? l->text() : QStringLiteral("(no se ve)");
}

Ingreso ingreso(Id id, Id cuenta, Monto monto, FechaHora fecha = prueba::ahora_fijo) {
  return Ingreso{id, fecha, cuenta, TipoIngreso::Sueldo, monto, ""};
}

}  // namespace

class PlataPantallaTest : public QObject {
  Q_OBJECT
 private slots:
  void personas_sin_plata_y_tarjetas() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Ella);
    app.refrescar();
    QCOMPARE(total_de(app, "Ella")->text(), QStringLiteral("—"));
    QCOMPARE(total_de(app, "Yo")->text(), QStringLiteral("—"));
    QCOMPARE(prueba::fila_de_cuenta(&app, 1), (QStringList{"Efectivo", "sin cargar"}));
    QCOMPARE(prueba::fila_de_cuenta(&app, 3), (QStringList{"Visa", "tarjeta", "Sin deuda"}));

    // A card purchase in installments, one paid: only what is still owed.
    Deuda d;
    d.id = 4;
    d.acreedor = "Visa";
    d.monto = 30000;
    d.cuotas = 3;
    d.tarjeta = 3;
    d.pagos = {Pago{5, prueba::ahora_fijo, 10000, 1}};
    app.libro.deudas = {d};
    app.libro.ingresos = {ingreso(6, 1, 5000), ingreso(7, 2, 1000)};
    app.libro.gastos = {Gasto{8, prueba::ahora_fijo, "x", "", {{1, 20000}, {2, 1000}}, 0}};
    app.libro.ultimo_id = 8;
    app.refrescar();
    QCOMPARE(prueba::fila_de_cuenta(&app, 3), (QStringList{"Visa", "tarjeta", "Deben $200"}));
    QTRY_VERIFY(prueba::pinta_color(prueba::buscar(&app, "cuenta-3")->parentWidget(), estilo::color(estilo::ambar)));
    // Below zero in red; exactly zero in the page's colour.
    QCOMPARE(total_de(app, "Ella")->text(), QStringLiteral("-$250"));
    QVERIFY(prueba::pinta_color(total_de(app, "Ella"), estilo::color(estilo::rojo)));
    QCOMPARE(total_de(app, "Yo")->text(), QStringLiteral("$0"));
    QVERIFY(!prueba::pinta_color(total_de(app, "Yo"), estilo::color(estilo::rojo)));
    QVERIFY(prueba::pinta_color(total_de(app, "Yo"), estilo::color(estilo::texto)));
  }

  // A cash account added after a card is listed above it.
  void cuentas_sin_tarjeta_arriba() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    prueba::agregar_cuenta(app, 4, "Caja", TipoCuenta::Efectivo, Persona::Yo);
    app.refrescar();
    const int efectivo = prueba::altura(&app, "cuenta-2");
    const int caja = prueba::altura(&app, "cuenta-4");
    const int visa = prueba::altura(&app, "cuenta-3");
    QVERIFY(efectivo >= 0 && efectivo < caja && caja < visa);
  }

  // The transfer form needs two accounts that hold money.
  void pasar_plata_solo_con_dos_cuentas() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    QVERIFY(prueba::se_ve(&app, "pasar"));
    app.libro.cuentas[1].tipo = TipoCuenta::Tarjeta;
    app.refrescar();
    QVERIFY(!prueba::se_ve(&app, "pasar"));
    QVERIFY(!prueba::se_ve(&app, "pase-de-1"));
    QVERIFY(prueba::se_ve(&app, "contar-1"));
  }

  void elegir_por_defecto_y_seguir_el_estado() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    prueba::agregar_cuenta(app, 4, "Banco", TipoCuenta::Banco, Persona::Yo);
    app.refrescar();
    QVERIFY(prueba::elegido(&app, "ingreso-1"));
    QVERIFY(prueba::elegido(&app, "contar-1"));
    QVERIFY(prueba::elegido(&app, "pase-de-1"));
    QVERIFY(prueba::elegido(&app, "pase-a-2"));
    QVERIFY(!prueba::se_ve(&app, "ingreso-3"));  // no card is offered

    // Choosing the default destination as source moves the destination to the next one.
    HALLAR(de2, Pulsable, &app, "pase-de-2");
    prueba::pulsar(de2);
    QTRY_VERIFY(prueba::elegido(&app, "pase-de-2"));
    QVERIFY(!prueba::elegido(&app, "pase-de-1"));
    QVERIFY(prueba::elegido(&app, "pase-a-1"));
    QVERIFY(!prueba::elegido(&app, "pase-a-2"));

    HALLAR(contar4, Pulsable, &app, "contar-4");
    prueba::pulsar(contar4);
    QTRY_VERIFY(prueba::elegido(&app, "contar-4"));
    QVERIFY(!prueba::elegido(&app, "contar-1"));

    // A chosen account that becomes a card falls back to the first one, and the chips follow
    // the book's accounts.
    app.libro.cuentas[3].tipo = TipoCuenta::Tarjeta;
    app.refrescar();
    QVERIFY(!prueba::se_ve(&app, "contar-4"));
    QVERIFY(prueba::elegido(&app, "contar-1"));
    QCOMPARE(app.form_plata.cuenta_contar, std::optional<Id>(4));

    // The kind options follow their field too.
    HALLAR(otro, Pulsable, &app, "Otro ingreso");
    prueba::pulsar(otro);
    QTRY_VERIFY(prueba::elegido(&app, "Otro ingreso"));
    QVERIFY(!prueba::elegido(&app, "Sueldo"));
  }

  void la_linea_del_conteo_sigue_lo_escrito() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    QLineEdit* campo = app.form_plata.campo_contado;
    const QString primera = "La primera vez, lo que escribas queda como saldo inicial.";
    QCOMPARE(linea_conteo(app), primera);
    prueba::escribir(campo, "12");
    QTRY_COMPARE(linea_conteo(app), primera);

    // Money that came only by a transfer is compared against.
    app.libro.pases = {Pase{3, prueba::ahora_fijo, 2, 1, 100000}};
    app.libro.ultimo_id = 3;
    app.refrescar();
    QCOMPARE(linea_conteo(app), QStringLiteral("La app dice $1.000. Faltan $988"));
    QCOMPARE(prueba::fila_de_cuenta(&app, 1), (QStringList{"Efectivo", "$1.000"}));
    campo->clear();
    QTRY_COMPARE(linea_conteo(app), QStringLiteral("Según la app tiene que haber $1.000"));
    prueba::escribir(campo, "mil");
    QTRY_COMPARE(linea_conteo(app), QStringLiteral("No entiendo el monto «mil»"));
    campo->setText("1.000");
    QTRY_COMPARE(linea_conteo(app), QStringLiteral("Cuadra justo: $1.000"));
    prueba::escribir(campo, ",5");
    QTRY_COMPARE(linea_conteo(app), QStringLiteral("La app dice $1.000. Sobran $0,50"));

    // A long refusal wraps onto a second line, shown whole.
    campo->setText(QString(120, QLatin1Char('x')));
    QLabel* linea = prueba::buscar<QLabel>(&app, QStringLiteral("linea-conteo"));
    QTRY_VERIFY(linea->text().startsWith("No entiendo el monto"));
    QTRY_VERIFY(linea->height() >= linea->heightForWidth(linea->width()));
    QVERIFY(linea->heightForWidth(linea->width()) > linea->fontMetrics().height() * 3 / 2);

    // The line follows the chosen account.
    HALLAR(yo, Pulsable, &app, "contar-2");
    prueba::pulsar(yo);
    QTRY_COMPARE(linea_conteo(app), primera);
  }

  // Sixty rows at most; deleting one brings the next into view.
  void sesenta_movimientos_y_el_que_sigue() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    QVERIFY(prueba::textos(&app).contains("Todavía no hay movimientos."));
    for (Id k = 0; k < 61; ++k) {
      FechaHora f = prueba::ahora_fijo;
      f.segundo -= static_cast<std::uint32_t>(k * 60);  // id 10 is the newest, 70 the oldest
      app.libro.ingresos.push_back(ingreso(10 + k, 1, 100 + static_cast<Monto>(k), f));
    }
    app.libro.ultimo_id = 70;
    app.refrescar();
    QVERIFY(!prueba::textos(&app).contains("Todavía no hay movimientos."));
    QVERIFY(prueba::se_ve(&app, "borrar-Ingreso(10)"));
    QVERIFY(prueba::se_ve(&app, "borrar-Ingreso(69)"));
    QVERIFY(!prueba::se_ve(&app, "borrar-Ingreso(70)"));
    QVERIFY(prueba::altura(&app, "borrar-Ingreso(10)") < prueba::altura(&app, "borrar-Ingreso(11)"));
    QCOMPARE(prueba::fila_con(&app, "borrar-Ingreso(10)"),
             (QStringList{"Sueldo", "mar 16/12 · Efectivo (Ella)", "$1"}));

    HALLAR(borrar, Pulsable, &app, "borrar-Ingreso(12)");
    prueba::pulsar(borrar);
    QTRY_VERIFY(prueba::textos(borrar).contains("¿Borrar?"));
    prueba::pulsar(borrar);
    QTRY_VERIFY(prueba::se_ve(&app, "borrar-Ingreso(70)"));
    QVERIFY(!prueba::se_ve(&app, "borrar-Ingreso(12)"));
    QCOMPARE(prueba::aviso(app), QStringLiteral("Borrado"));
  }

  // At the smallest window, a long account name, a card that owes millions and a transfer
  // between two long names are shown whole: nothing cut, nothing drawn over another text.
  void textos_largos_a_la_vista() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    app.resize(760, 520);
    const char* largo = "Caja de ahorro en dólares del Banco de la Provincia de Buenos Aires";
    app.libro.cuentas[0].nombre = largo;
    prueba::agregar_cuenta(app, 3, "American Express", TipoCuenta::Tarjeta, Persona::Ella);
    Deuda d;
    d.id = 4;
    d.acreedor = "American Express";
    d.monto = 123456789012;
    d.tarjeta = 3;
    app.libro.deudas = {d};
    app.libro.pases = {Pase{5, prueba::ahora_fijo, 1, 2, 100}};
    app.libro.ultimo_id = 5;
    app.refrescar();
    QApplication::processEvents();

    auto entero = [&app](const QString& texto) {
      for (QLabel* l : app.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&app) || l->text() != texto) continue;
        const int alto = l->hasHeightForWidth() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        const bool ancho = l->wordWrap() || l->width() >= l->sizeHint().width();
        return ancho && l->height() >= alto;
      }
      return false;
    };
    QTRY_VERIFY(entero(QString::fromUtf8(largo)));
    QVERIFY(entero(QStringLiteral("Deben $1.234.567.890,12")));
    QVERIFY(entero(QStringLiteral("American Express")));
    const QString detalle = QStringLiteral("mar 16/12 · %1 → Efectivo").arg(QString::fromUtf8(largo));
    QVERIFY(prueba::se_ve(&app, "borrar-Pase(5)"));  // the movement rows are built near the screen
    QTRY_VERIFY(entero(detalle));
    // The detail starts below the row's title.
    QStringList fila = prueba::fila_con(&app, "borrar-Pase(5)");
    QCOMPARE(fila.value(1), detalle);
    QLabel* titulo = nullptr;
    QLabel* debajo = nullptr;
    for (QLabel* l : prueba::buscar(&app, "borrar-Pase(5)")->parentWidget()->findChildren<QLabel*>()) {
      if (l->text() == "Pase") titulo = l;
      if (l->text() == detalle) debajo = l;
    }
    QVERIFY(titulo && debajo);
    QVERIFY(debajo->mapTo(&app, QPoint()).y() >= titulo->mapTo(&app, QPoint(0, titulo->height())).y());
  }

  // The banner sits between the account form (or its button) and the income form.
  void el_aviso_entre_la_cuenta_y_el_ingreso() {
    Entorno e;
    TarveloApp& app = prueba::en_plata(e);
    app.poner_aviso(Aviso::Tipo::Info, "hola");
    app.refrescar();
    QVERIFY(prueba::altura(&app, "agregar-cuenta") < prueba::altura(&app, "aviso"));
    QVERIFY(prueba::altura(&app, "aviso") < prueba::altura(&app, "anotar-ingreso"));
  }
};

QTEST_MAIN(PlataPantallaTest)
#include "plata_pantalla_test.moc"
