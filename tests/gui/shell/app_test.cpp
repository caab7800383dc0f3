// The root view at start: the data it opens, the load-error page and the lock.
#include "ayuda.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

class AppTest : public QObject {
  Q_OBJECT
 private slots:
  // A fresh data folder opens on Anotar with a new book, a week period with no offset and no
  // status or pending delete.
  void primer_arranque_muestra_anotar_sin_guardar_nada() {
    Entorno e;
    TarveloApp& app = e.abrir();
    QVERIFY(app.almacen.has_value());
    QVERIFY(app.error_carga.empty());
    QCOMPARE(app.libro, libro_nuevo());
    QCOMPARE(app.pantalla, Pantalla::Anotar);
    QVERIFY(!app.aviso && !app.por_borrar);
    QCOMPARE(app.periodo, Periodo::Semana);
    QCOMPARE(app.periodo_atras, 0u);
    HALLAR(anotar, Pulsable, &app, "Anotar");
    QVERIFY(anotar->elegido());
    for (const char* otro : {"Resumen", "Plata", "Deudas", "Ajustes", "Acerca de"}) {
      HALLAR(item, Pulsable, &app, otro);
      QVERIFY2(!item->elegido(), otro);
    }
    QVERIFY(prueba::se_ve(&app, "anotar-scroll"));
    QVERIFY(!prueba::se_ve(&app, "aviso"));
    // The lock file is created as soon as the window opens, while the data file is only written
    // once something is saved.
    QVERIFY(QFile::exists(e.ruta("en-uso.lock")));
    QVERIFY(!QFile::exists(e.ruta("datos.json")));
  }

  void las_entradas_quedan_armadas_al_empezar() {
    Entorno e;
    TarveloApp& app = e.abrir();
    QCOMPARE(app.campo_nombre_ella->text(), QStringLiteral("Ella"));
    QCOMPARE(app.campo_nombre_yo->text(), QStringLiteral("Yo"));
    QCOMPARE(app.form_gasto.campo_detalle->placeholderText(), QStringLiteral("¿Qué compraste?"));
    // A new book gives the purchase form one row, and that row draws from account 1.
    QCOMPARE(app.form_gasto.renglones.size(), 1u);
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(1));
    QCOMPARE(app.form_plata.campo_nombre_cuenta->placeholderText(), QStringLiteral("Mercado Pago, Ualá, Visa…"));
    QCOMPARE(app.form_deuda.campo_pago->placeholderText(), QStringLiteral("Cuánto pagaste"));
  }

  // The card, id 3, is listed first, so the first row skips it and takes the bank, id 2.
  void el_primer_renglon_va_a_la_primera_cuenta_que_no_es_tarjeta() {
    Entorno e;
    prueba::escribir_archivo(e.ruta("datos.json"), R"({"version": 2, "ultimo_id": 3,
      "cuentas": [{"id": 3, "nombre": "Visa", "tipo": "Tarjeta", "dueno": "Yo"},
                  {"id": 2, "nombre": "Banco", "tipo": "Banco", "dueno": "Yo"}]})");
    TarveloApp& app = e.abrir();
    QVERIFY2(app.almacen.has_value(), app.error_carga.c_str());
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(2));
  }

  void una_segunda_ventana_solo_muestra_el_error_de_carga() {
    Entorno e;
    TarveloApp& primera = e.abrir();
    // Built directly in the same process while the first window still holds the lock, so this one
    // opens no store.
    TarveloApp segunda;
    segunda.show();
    QVERIFY(QTest::qWaitForWindowExposed(&segunda));
    QVERIFY(!segunda.almacen);
    QCOMPARE(segunda.error_carga, std::string("Tarvelo ya está abierta en otra ventana"));
    HALLAR(texto, QLabel, &segunda, "error-carga");
    QCOMPARE(texto->text(), QStringLiteral("Tarvelo ya está abierta en otra ventana"));
    QVERIFY(prueba::pinta_color(texto, QColor(0xFF, 0x8C, 0x97)));
    QStringList vistos;
    for (QLabel* l : segunda.findChildren<QLabel*>()) {
      if (l->isVisible()) vistos << l->text();
    }
    // Only the title, the error message and the folder button's text are visible; no part of the
    // normal pages is shown.
    QCOMPARE(vistos, QStringList({"No se pudieron abrir tus datos", "Tarvelo ya está abierta en otra ventana",
                                  "Abrir carpeta de datos"}));
    QVERIFY(prueba::se_ve(&segunda, "abrir-carpeta"));
    for (const char* id : {"Anotar", "Ajustes", "anotar-scroll", "aviso"}) QVERIFY2(!prueba::se_ve(&segunda, id), id);
    QVERIFY(primera.almacen.has_value());
  }

  void un_archivo_roto_no_se_abre_ni_se_toca() {
    Entorno e;
    // The file is cut off in the middle of the accounts array, so it cannot be parsed.
    const std::string roto = "{\"version\": 2, \"cuentas\": [";
    prueba::escribir_archivo(e.ruta("datos.json"), roto);
    TarveloApp& app = e.abrir();
    QVERIFY(!app.almacen);
    QCOMPARE(app.libro, libro_nuevo());
    HALLAR(texto, QLabel, &app, "error-carga");
    QVERIFY2(texto->text().startsWith(QStringLiteral("No pude abrir ")), qPrintable(texto->text()));
    QCOMPARE(texto->text().toStdString(), app.error_carga);
    QVERIFY(!prueba::se_ve(&app, "Anotar"));
    // Handlers that save find no store: nothing changes, not even the status.
    app.guardar_nombres();
    app.borrar_registro({Registro::Tipo::Cuenta, 1});
    QVERIFY(!app.aviso);
    // Destroying the window must leave the file byte for byte as it was written.
    e.app.reset();
    QCOMPARE(prueba::leer_archivo(e.ruta("datos.json")), roto);
  }

  void abrir_carpeta_en_el_error_muestra_la_carpeta_de_datos() {
    Entorno e;
    prueba::escribir_archivo(e.ruta("datos.json"), "[1");
    // Escritorio collects the locations that the app asks the desktop to open in abiertas, which
    // the test reads back.
    prueba::Escritorio escritorio;
    TarveloApp& app = e.abrir();
    HALLAR(abrir, Pulsable, &app, "abrir-carpeta");
    prueba::pulsar(abrir);
    QTRY_COMPARE(escritorio.abiertas.size(), 1);
    QCOMPARE(QDir(escritorio.abiertas[0].toLocalFile()), QDir(e.carpeta.path()));
  }

  void cerrar_la_ventana_suelta_los_datos() {
    Entorno e;
    e.abrir();
    // The first window is destroyed before the second opens; the second can only get a store if
    // the lock was released.
    e.app.reset();
    TarveloApp& otra = e.abrir();
    QVERIFY2(otra.almacen.has_value(), otra.error_carga.c_str());
    QVERIFY(!QFile::exists(e.ruta("datos.json")));
  }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
