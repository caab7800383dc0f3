// What a screen reader calls the inputs and the buttons of a row: inputs by their caption as
// it stands, each button with what it acts on, the sidebar's badge in words.
#include <QAccessible>

#include "anotar/anotar_ayuda.hpp"
#include "deudas/deudas_ayuda.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

using prueba::nombre_accesible;
QString descripcion(QWidget* w) { return prueba::accesible(w)->text(QAccessible::Description); }

// Clicks the clickable with that id and lets the page refresh.
void pulsar(TarveloApp& app, const QString& id) {
  prueba::pulsar(&app, id);
  app.refrescar();
  prueba::asentar();
}

}  // namespace

class NombresTest : public QObject {
  Q_OBJECT
 private slots:
  void los_campos_se_llaman_por_su_leyenda_de_ahora() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);

    // "Anotar": the part rows' amounts, and the due date named after its caption of the moment.
    prueba::ir_asentado(app, Pantalla::Anotar);
    QCOMPARE(nombre_accesible(app.form_gasto.renglones[0].campo_monto), QStringLiteral("Cuánto"));
    pulsar(app, QStringLiteral("fuente-0-Prestada"));
    QCOMPARE(nombre_accesible(app.form_gasto.campo_vence), QStringLiteral("¿Cuándo hay que devolver?"));
    pulsar(app, QStringLiteral("fuente-0-Cuenta(3)"));
    QCOMPARE(nombre_accesible(app.form_gasto.campo_vence), QStringLiteral("¿Cuándo vence la primera cuota?"));
    pulsar(app, QStringLiteral("otra-parte"));
    QCOMPARE(nombre_accesible(app.form_gasto.renglones[1].campo_monto), QStringLiteral("Cuánto, parte 2"));

    // "Plata": the transfer's amount has no caption of its own.
    prueba::ir_asentado(app, Pantalla::Plata);
    QCOMPARE(nombre_accesible(app.form_plata.campo_monto_pase), QStringLiteral("Cuánto pasan"));
    QCOMPARE(nombre_accesible(app.form_plata.campo_monto_ingreso), QStringLiteral("Cuánto"));

    // "Deudas": the amount and the due date follow the mode's captions.
    prueba::ir_asentado(app, Pantalla::Deudas);
    const FormDeuda& f = app.form_deuda;
    QCOMPARE(nombre_accesible(f.campo_monto), QStringLiteral("Cuánto"));
    QCOMPARE(nombre_accesible(f.campo_vence), QStringLiteral("¿Cuándo pagar?"));
    pulsar(app, QStringLiteral("En cuotas"));
    QCOMPARE(nombre_accesible(f.campo_monto), QStringLiteral("¿Cuánto es cada una?"));
    QCOMPARE(nombre_accesible(f.campo_vence), QStringLiteral("¿Cuándo vence esa cuota?"));
    QCOMPARE(nombre_accesible(f.campo_cuotas), QStringLiteral("¿Cuántas cuotas?"));
    pulsar(app, QStringLiteral("Un solo pago"));
    QCOMPARE(nombre_accesible(f.campo_vence), QStringLiteral("¿Cuándo pagar?"));
  }

  void cada_boton_dice_sobre_que_actua() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    Deuda d = prueba::deuda(20, 9'000'000, std::nullopt, 1, "Carlos");
    app.libro.deudas.push_back(d);
    app.libro.deudas.push_back(prueba::deuda(22, 1'500'000, prueba::dia_de_diciembre(10), 1, "Marta"));
    app.libro.deudas.push_back(prueba::deuda(23, 2'000'000, prueba::dia_de_diciembre(16), 1, "Marta"));
    app.libro.ingresos.push_back(Ingreso{21, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, 150'000, "Aguinaldo"});
    app.libro.ultimo_id = 30;

    prueba::ir_asentado(app, Pantalla::Deudas);
    HALLAR(pagar, Pulsable, &app, "pagar-20");
    QCOMPARE(nombre_accesible(pagar), QStringLiteral("Pagar"));
    // With the state that orders and colours the cards, as the card shows it.
    QCOMPARE(descripcion(pagar), QStringLiteral("Carlos, $90.000, Sin fecha de pago"));
    HALLAR(borrar, Pulsable, &app, "borrar-Deuda(20)");
    QCOMPARE(nombre_accesible(borrar), QStringLiteral("Borrar"));
    QCOMPARE(descripcion(borrar), QStringLiteral("Carlos, $90.000, Sin fecha de pago"));
    HALLAR(vencida, Pulsable, &app, "pagar-22");
    QCOMPARE(descripcion(vencida), QStringLiteral("Marta, $15.000, Venció hace 6 días (mié 10/12)"));
    HALLAR(hoy, Pulsable, &app, "borrar-Deuda(23)");
    QCOMPARE(descripcion(hoy), QStringLiteral("Marta, $20.000, Vence hoy"));

    prueba::ir_asentado(app, Pantalla::Plata);
    HALLAR(lapiz, Pulsable, &app, "cuenta-3");
    QCOMPARE(nombre_accesible(lapiz), QStringLiteral("Editar"));
    QCOMPARE(descripcion(lapiz), QStringLiteral("Visa (Yo), Sin deuda"));
    // Each person's "Efectivo" reads with its owner, as the card around it shows.
    HALLAR(de_ella, Pulsable, &app, "cuenta-1");
    HALLAR(mio, Pulsable, &app, "cuenta-2");
    QCOMPARE(descripcion(de_ella), QStringLiteral("Efectivo (Ella), $1.500"));
    QCOMPARE(descripcion(mio), QStringLiteral("Efectivo (Yo), sin cargar"));
    HALLAR(movimiento, Pulsable, &app, "borrar-Ingreso(21)");
    QVERIFY2(descripcion(movimiento).endsWith(QStringLiteral("$1.500")), qPrintable(descripcion(movimiento)));
  }

  void la_insignia_de_deudas_se_dice() {
    Entorno e;
    TarveloApp& app = e.abrir();
    HALLAR(deudas, Pulsable, &app, "Deudas");
    QCOMPARE(descripcion(deudas), QString());
    app.libro.deudas.push_back(prueba::deuda(20, 9'000'000, prueba::dia_de_diciembre(10)));
    app.libro.ultimo_id = 30;
    app.refrescar();
    QCOMPARE(descripcion(deudas), QStringLiteral("Hay deudas vencidas"));
    app.libro.deudas.back().vence = prueba::dia_de_diciembre(18);
    app.refrescar();
    QCOMPARE(descripcion(deudas), QStringLiteral("Hay deudas que vencen pronto"));
    app.libro.deudas.clear();
    app.refrescar();
    QCOMPARE(descripcion(deudas), QString());
  }
};

QTEST_MAIN(NombresTest)
#include "nombres_test.moc"
