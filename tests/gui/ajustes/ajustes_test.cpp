// "Ajustes": saving the names, the export and the data folder.
#include "ayuda.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Opens the app on this test's environment and switches to the settings screen before handing the
// app back to the caller.
TarveloApp& abrir_ajustes(Entorno& e) {
  TarveloApp& app = e.abrir();
  prueba::ir(app, Pantalla::Ajustes);
  return app;
}

// Clearing first makes the typed text replace what the field already holds instead of being added
// to it.
void reemplazar(QLineEdit* campo, const QString& texto) {
  campo->clear();
  prueba::escribir(campo, texto);
}

}  // namespace

class AjustesTest : public QObject {
  Q_OBJECT
 private slots:
  void guardar_nombres_los_recorta_y_los_guarda() {
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    // A delete is marked before saving so the test can check that saving the names drops it.
    app.marcar_para_borrar({Registro::Tipo::Gasto, 3});
    // The name has ordinary spaces and a no-break space at its ends. The book must store it
    // trimmed, while the field keeps it exactly as typed.
    reemplazar(app.campo_nombre_ella, QStringLiteral("  María Ñandú \u00A0"));
    reemplazar(app.campo_nombre_yo, QStringLiteral("José"));
    HALLAR(guardar, Pulsable, &app, "guardar-nombres");
    prueba::pulsar(guardar);

    QCOMPARE(app.libro.nombre_ella, std::string("María Ñandú"));
    QCOMPARE(app.libro.nombre_yo, std::string("José"));
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Info);
    QCOMPARE(app.aviso->texto, std::string("Nombres guardados"));
    QVERIFY(!app.por_borrar);
    // The data file is read back to show the trimmed name reached disk and not only the in-memory
    // book.
    const std::string guardado = prueba::leer_archivo(e.ruta("datos.json"));
    QVERIFY2(guardado.find("\"María Ñandú\"") != std::string::npos, guardado.c_str());
    // The input keeps the text as typed.
    QCOMPARE(app.campo_nombre_ella->text(), QStringLiteral("  María Ñandú \u00A0"));
    // QTRY_VERIFY keeps processing events until the banner shows or the timeout passes, so a
    // banner that is only shown once the event loop runs still passes.
    QTRY_VERIFY(prueba::se_ve(&app, "aviso"));
    HALLAR(banner, QLabel, &app, "aviso");
    QCOMPARE(banner->text(), QStringLiteral("Nombres guardados"));
  }

  // One row per name field: pressing Return in either field must save both names.
  void enter_en_un_nombre_guarda_los_dos_data() {
    QTest::addColumn<bool>("en_el_de_ella");
    QTest::newRow("Nombre de ella") << true;
    QTest::newRow("Tu nombre") << false;
  }
  void enter_en_un_nombre_guarda_los_dos() {
    QFETCH(bool, en_el_de_ella);
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    reemplazar(app.campo_nombre_ella, QStringLiteral("Ana"));
    reemplazar(app.campo_nombre_yo, QStringLiteral("Juan"));
    QTest::keyClick(en_el_de_ella ? app.campo_nombre_ella : app.campo_nombre_yo, Qt::Key_Return);
    QCOMPARE(app.libro.nombre_ella, std::string("Ana"));
    QCOMPARE(app.libro.nombre_yo, std::string("Juan"));
    QCOMPARE(app.aviso->texto, std::string("Nombres guardados"));
    QVERIFY(QFile::exists(e.ruta("datos.json")));
  }

  // Saving the names as they are still saves the book.
  void guardar_nombres_sin_cambios_guarda_igual() {
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    HALLAR(guardar, Pulsable, &app, "guardar-nombres");
    prueba::pulsar(guardar);
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Info);
    QCOMPARE(app.aviso->texto, std::string("Nombres guardados"));
    // A new book's default name for her is "Ella", and saving it unchanged still writes the file
    // with that value.
    QVERIFY(prueba::leer_archivo(e.ruta("datos.json")).find("\"nombre_ella\": \"Ella\"") != std::string::npos);
  }

  void tus_datos_dice_donde_queda_todo() {
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    HALLAR(pagina, QWidget, &app, "ajustes-scroll");
    QStringList vistos;
    // Only visible labels are kept, in child order, so the comparison checks both the wording and
    // the order on the page.
    for (QLabel* l : pagina->findChildren<QLabel*>()) {
      if (l->isVisible()) vistos << l->text();
    }
    const QStringList esperados{"Nombres", "Nombre de ella", "Tu nombre", "Guardar nombres", "Tus datos",
                                "Todo queda guardado en esta PC, sin internet. Antes del primer cambio de cada día se "
                                "guarda una copia en la carpeta «respaldos».",
                                "Exportar a Excel (CSV)", "Abrir carpeta de datos"};
    QCOMPARE(vistos, esperados);
  }

  void acerca_de_muestra_logo_nombre_y_version() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ir(app, Pantalla::AcercaDe);
    HALLAR(pagina, QWidget, &app, "acerca-scroll");
    QStringList textos;
    QLabel* logo = nullptr;
    QLabel* nombre = nullptr;
    for (QLabel* l : pagina->findChildren<QLabel*>()) {
      if (!l->isVisible()) continue;
      // The label that holds a pixmap is taken as the logo, and the one reading the program's name
      // as the title.
      if (!l->pixmap().isNull()) logo = l;
      if (l->text() == QStringLiteral("Tarvelo")) nombre = l;
      if (!l->text().isEmpty()) textos << l->text();
    }
    QCOMPARE(textos, QStringList({"Tarvelo", "Versión 0.2.0", "Registro de gastos, sueldo y deudas."}));
    QVERIFY(logo && nombre);
    QCOMPARE(logo->size(), QSize(72, 72));
    // The device-independent size is checked so that on a high-DPI screen the logo still measures
    // 72 by 72 logical pixels.
    QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(72, 72));
    // The colour looked for is the image's centre pixel, (36, 36) of 72 by 72, which shows the
    // logo is actually painted and not just assigned.
    QVERIFY(prueba::pinta_color(logo, QColor(logo->pixmap().toImage().pixelColor(36, 36))));
    QCOMPARE(nombre->font().pixelSize(), 18);
    QCOMPARE(nombre->font().weight(), QFont::Bold);
    // Centred: the logo's middle is the page's.
    const int medio = pagina->mapFromGlobal(logo->mapToGlobal(logo->rect().center())).x();
    QVERIFY(std::abs(medio - pagina->width() / 2) <= 6);
    QVERIFY(!prueba::se_ve(&app, "aviso"));
  }

  void un_nombre_vacio_no_se_guarda_data() {
    QTest::addColumn<QString>("ella");
    QTest::addColumn<QString>("yo");
    QTest::newRow("el de ella vacío") << "" << "Juan";
    // A space, a tab and a no-break space all trim away, so this name counts as empty just like
    // "".
    QTest::newRow("el mío solo espacios") << "Ana" << QStringLiteral(" \t\u00A0");
    QTest::newRow("los dos vacíos") << "" << "";
  }
  void un_nombre_vacio_no_se_guarda() {
    QFETCH(QString, ella);
    QFETCH(QString, yo);
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    app.marcar_para_borrar({Registro::Tipo::Gasto, 3});
    reemplazar(app.campo_nombre_ella, ella);
    reemplazar(app.campo_nombre_yo, yo);
    // Called directly rather than through the button, so the check is on the save logic itself.
    app.guardar_nombres();
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    QCOMPARE(app.aviso->texto, std::string("Los dos nombres tienen que tener algo escrito"));
    // The whole book must still equal a new one: neither name is applied when the other one is
    // refused.
    QCOMPARE(app.libro, libro_nuevo());
    QVERIFY(!app.por_borrar);
    // A refused save writes no data file at all.
    QVERIFY(!QFile::exists(e.ruta("datos.json")));
  }

  void si_no_se_puede_guardar_quedan_los_nombres_viejos() {
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    // A folder where the temporary file must go makes the save fail, also for root.
    QVERIFY(QDir(e.carpeta.path()).mkdir(QStringLiteral("datos.json.tmp")));
    reemplazar(app.campo_nombre_ella, QStringLiteral("Ana"));
    app.guardar_nombres();
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Error);
    // "No se pudo guardar: " has 20 characters, so a longer text means a reason follows the
    // prefix.
    QVERIFY2(app.aviso->texto.starts_with("No se pudo guardar: ") && app.aviso->texto.size() > 20,
             app.aviso->texto.c_str());
    // The book keeps the old name while the field keeps "Ana", so the user can try again without
    // retyping.
    QCOMPARE(app.libro.nombre_ella, std::string("Ella"));
    QCOMPARE(app.campo_nombre_ella->text(), QStringLiteral("Ana"));
  }

  // A home of its own (HOME, XDG_CONFIG_HOME) with the Downloads folder that `preparar` makes.
  void exportar_va_a_descargas_o_a_la_carpeta_de_datos_data() {
    QTest::addColumn<QString>("user_dirs");   // the user-dirs file, none when empty
    QTest::addColumn<QString>("descargas");   // the folder to make under the home, none when empty
    QTest::addColumn<bool>("a_descargas");    // whether the file goes there
    QTest::newRow("Descargas") << "" << "Downloads" << true;
    QTest::newRow("la carpeta que nombra user-dirs")
        << R"(XDG_DOWNLOAD_DIR="$HOME/Mis descargas ñ")" << "Mis descargas ñ" << true;
    QTest::newRow("una cuenta nueva: sin carpeta de descargas") << "" << "" << false;
    // user-dirs names a folder that does not exist; the existing Downloads is not used in its
    // place, and the file goes to the data folder.
    QTest::newRow("user-dirs nombra una carpeta que no existe") << R"(XDG_DOWNLOAD_DIR="$HOME/Bajadas")" << "Downloads" << false;
  }
  void exportar_va_a_descargas_o_a_la_carpeta_de_datos() {
    QFETCH(QString, user_dirs);
    QFETCH(QString, descargas);
    QFETCH(bool, a_descargas);
    Entorno e;
    QTemporaryDir casa;
    // HOME and XDG_CONFIG_HOME point into a temporary home, so the Downloads folder and user-dirs
    // file are looked up there and not in the real home.
    qputenv("HOME", QFile::encodeName(casa.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
    if (!user_dirs.isEmpty()) {
      QVERIFY(QDir(casa.path()).mkdir(QStringLiteral(".config")));
      prueba::escribir_archivo(casa.filePath(QStringLiteral(".config/user-dirs.dirs")), user_dirs.toStdString());
    }
    if (!descargas.isEmpty()) QVERIFY(QDir(casa.path()).mkdir(descargas));
    TarveloApp& app = abrir_ajustes(e);
    QList<QString> reveladas;
    // The revealer is replaced by a lambda that records paths, so no file manager opens during the
    // test and the revealed paths can be compared.
    app.revelador = [&reveladas](const std::filesystem::path& p) { reveladas.append(a_qstring(p)); };
    app.marcar_para_borrar({Registro::Tipo::Gasto, 3});

    HALLAR(exportar, Pulsable, &app, "exportar");
    prueba::pulsar(exportar);
    const QString carpeta = a_descargas ? casa.filePath(descargas) : e.carpeta.path();
    // The file name carries the environment's fixed date, so the expected path can be built ahead
    // of time.
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("tarvelo-2025-12-16.csv"));
    QVERIFY(QFile::exists(archivo));
    // The file starts with the UTF-8 byte-order mark, then the semicolon-separated header.
    QVERIFY(prueba::leer_archivo(archivo).starts_with("\xEF\xBB\xBF" "Fecha;Hora;"));
    QVERIFY(app.aviso && app.aviso->tipo == Aviso::Tipo::Info);
    QCOMPARE(QString::fromStdString(app.aviso->texto), QStringLiteral("Guardado en ") + archivo);
    QVERIFY(app.por_borrar);  // the export leaves the pending delete
    QCOMPARE(reveladas, QList<QString>{archivo});  // the file itself, not its folder
  }

  // With a data file the file is shown, before the first save its folder.
  void carpeta_muestra_el_archivo_de_datos_o_su_carpeta() {
    Entorno e;
    TarveloApp& app = abrir_ajustes(e);
    QList<QString> reveladas;
    app.revelador = [&reveladas](const std::filesystem::path& p) { reveladas.append(a_qstring(p)); };
    HALLAR(carpeta, Pulsable, &app, "carpeta");
    prueba::pulsar(carpeta);
    // Before the first save there is no data file, so the folder itself is revealed.
    QCOMPARE(reveladas, QList<QString>{e.carpeta.path()});
    app.guardar_nombres();
    QVERIFY(QFile::exists(e.ruta("datos.json")));
    // The notice is cleared first so the check below shows that revealing the file posts no notice
    // of its own.
    app.aviso.reset();
    prueba::pulsar(carpeta);
    QCOMPARE(reveladas.value(1), e.ruta("datos.json"));
    QVERIFY(!app.aviso);
  }

  // Without a file manager on the bus the desktop opens the folder.
  void sin_gestor_se_abre_la_carpeta() {
    Entorno e;
    // The Escritorio object collects the URLs the app asks the desktop to open, read back through
    // its abiertas list.
    prueba::Escritorio escritorio;
    TarveloApp& app = abrir_ajustes(e);
    HALLAR(carpeta, Pulsable, &app, "carpeta");
    prueba::pulsar(carpeta);
    // QTRY_COMPARE waits through event processing, because the desktop may be asked to open the
    // folder only after the click has returned.
    QTRY_COMPARE(escritorio.abiertas.size(), 1);
    // The paths are compared as QDir objects, so spelling differences such as a trailing separator
    // do not matter.
    QCOMPARE(QDir(escritorio.abiertas[0].toLocalFile()), QDir(e.carpeta.path()));
  }
};

// QTEST_MAIN creates the application and runs every private slot as a test. Each slot ending in
// _data supplies the rows for the slot of the same name without that suffix.
QTEST_MAIN(AjustesTest)
#include "ajustes_test.moc"
