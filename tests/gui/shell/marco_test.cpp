// The frame: the sidebar's page buttons and the mark on "Deudas".
#include <QDeadlineTimer>

#include "ayuda.hpp"
#include "comun/registros_de_prueba.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/marco.hpp"
#include "ui/piezas/piezas.hpp"
#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"

using namespace tarvelo;
using namespace std::chrono_literals;
using prueba::Entorno;

namespace {

// A pending debt of $1.000 falling due on `vence`; `pagada` pays all of it.
Deuda deuda(Id id, std::optional<Fecha> vence, bool pagada = false) {
  Deuda d = tarvelo::deuda(id, 100000, vence);
  if (pagada) d.pagos.push_back(Pago{id + 100, prueba::ahora_fijo, 100000, 1});
  return d;
}

// Records every window other than `ventana` that the program shows.
class OtrasVentanas : public QObject {
 public:
  explicit OtrasVentanas(QWidget* ventana) : ventana_(ventana) { qApp->installEventFilter(this); }
  QStringList vistas;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Show && w && w->isWindow() && w != ventana_) vistas << w->metaObject()->className();
    return false;
  }

 private:
  QWidget* ventana_;
};

bool muestra_texto(QWidget* raiz, const QString& texto) {
  const QList<QLabel*> etiquetas = raiz->findChildren<QLabel*>();
  return std::any_of(etiquetas.begin(), etiquetas.end(), [&](QLabel* l) { return l->isVisible() && l->text() == texto; });
}

}  // namespace

Q_DECLARE_METATYPE(tarvelo::Registros<tarvelo::Deuda>)

class MarcoTest : public QObject {
  Q_OBJECT
 private slots:
  void la_barra_cambia_de_pagina_y_borra_aviso_y_marca_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<QString>("scroll");
    QTest::newRow("la página que ya se ve") << "Anotar" << int(Pantalla::Anotar) << "anotar-scroll";
    QTest::newRow("Resumen") << "Resumen" << int(Pantalla::Resumen) << "resumen-scroll";
    QTest::newRow("Plata") << "Plata" << int(Pantalla::Plata) << "plata-scroll";
    QTest::newRow("Deudas") << "Deudas" << int(Pantalla::Deudas) << "deudas-scroll";
    QTest::newRow("Ajustes") << "Ajustes" << int(Pantalla::Ajustes) << "ajustes-scroll";
    QTest::newRow("Acerca de") << "Acerca de" << int(Pantalla::AcercaDe) << "acerca-scroll";
  }
  void la_barra_cambia_de_pagina_y_borra_aviso_y_marca() {
    QFETCH(QString, item);
    QFETCH(int, pantalla);
    QFETCH(QString, scroll);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.poner_aviso(Aviso::Tipo::Error, "algo salió mal");
    app.marcar_para_borrar({Registro::Tipo::Gasto, 12});
    app.refrescar();

    HALLAR(boton, Pulsable, &app, item);
    prueba::pulsar(boton);
    QCOMPARE(int(app.pantalla), pantalla);
    QVERIFY(!app.aviso);
    QVERIFY(!app.por_borrar);
    QTRY_VERIFY(boton->elegido());
    QVERIFY(prueba::se_ve(&app, scroll));
    for (const char* otro : {"anotar-scroll", "resumen-scroll", "plata-scroll", "deudas-scroll", "ajustes-scroll",
                             "acerca-scroll"}) {
      if (scroll != otro) QVERIFY2(!prueba::se_ve(&app, otro), otro);
    }
  }

  // The sidebar reads as the list of the six pages, the page shown selected and checked, as
  // Qt's page lists read; each item is pressed through its accessible action, as a screen
  // reader's user does.
  void la_barra_se_lee_como_lista_de_paginas() {
    Entorno e;
    TarveloApp& app = e.abrir();
    HALLAR(paginas, QWidget, &app, "paginas");
    QAccessibleInterface* lista = prueba::accesible(paginas);
    QCOMPARE(lista->role(), QAccessible::List);
    QCOMPARE(lista->text(QAccessible::Name), QStringLiteral("Páginas"));
    const QStringList nombres{"Anotar", "Resumen", "Plata", "Deudas", "Ajustes", "Acerca de"};
    QCOMPARE(lista->childCount(), nombres.size());
    for (const QString& destino : {"Plata", "Acerca de", "Resumen", "Anotar"}) {
      QAccessibleInterface* item = lista->child(int(nombres.indexOf(destino)));
      QVERIFY(item->actionInterface());
      item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTRY_COMPARE(int(app.pantalla), int(nombres.indexOf(destino)));
      QTRY_VERIFY(lista->child(int(nombres.indexOf(destino)))->state().selected);
      QStringList elegidos;
      for (int i = 0; i < lista->childCount(); ++i) {
        QAccessibleInterface* hijo = lista->child(i);
        QCOMPARE(hijo->role(), QAccessible::ListItem);
        QCOMPARE(hijo->text(QAccessible::Name), nombres[i]);
        QVERIFY(hijo->state().selectable);
        QCOMPARE(bool(hijo->state().checked), bool(hijo->state().selected));
        if (hijo->state().selected) elegidos << hijo->text(QAccessible::Name);
      }
      QCOMPARE(elegidos, QStringList{destino});
    }
  }

  // Space or Enter on an item keeps the focus there: screen readers are told the page switched.
  void cambiar_de_pagina_con_el_teclado_se_dice_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }
  void cambiar_de_pagina_con_el_teclado_se_dice() {
    QFETCH(int, tecla);
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    // A click from a page leaves the focus there: what the click changed is seen, not said.
    prueba::pulsar(&app, QStringLiteral("Plata"));
    QTRY_COMPARE(int(app.pantalla), int(Pantalla::Plata));
    QCoreApplication::processEvents();
    QCOMPARE(prueba::anunciado(&app), QString());

    HALLAR(resumen, Pulsable, &app, "Resumen");
    resumen->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(resumen->hasFocus());
    QTest::keyClick(resumen, Qt::Key(tecla));
    QTRY_COMPARE(int(app.pantalla), int(Pantalla::Resumen));
    QCOMPARE(prueba::anunciado(&app), QStringLiteral("Resumen, página actual"));
  }

  // The pages visited first are built while the window idles after start, off screen: no
  // window of their own (a banner built while a status shows was one), no focus moved, and a
  // later visit shows the book as it is then.
  void las_paginas_se_arman_mientras_la_ventana_espera() {
    Entorno e;
    TarveloApp& app = e.abrir_activa();
    app.poner_aviso(Aviso::Tipo::Info, "Anotado");
    app.refrescar();
    OtrasVentanas otras(&app);
    QVERIFY(app.form_gasto.campo_detalle->hasFocus());
    for (const char* id : {"plata-scroll", "deudas-scroll", "resumen-scroll"}) {
      QTRY_VERIFY2(app.findChild<QWidget*>(id), id);
      QVERIFY2(!prueba::se_ve(&app, id), id);
    }
    QVERIFY2(otras.vistas.isEmpty(), qPrintable(otras.vistas.join(", ")));
    QCOMPARE(QApplication::activeWindow(), &app);
    QVERIFY(app.form_gasto.campo_detalle->hasFocus());
    QVERIFY(prueba::se_ve(&app, "anotar-scroll"));

    app.aplicar([](Libro& l) -> Resultado<std::string> {
      l.nombre_ella = "Ana";
      l.deudas.push_back(deuda(7, std::nullopt));
      return std::string("Guardado");
    });
    HALLAR(plata, Pulsable, &app, "Plata");
    prueba::pulsar(plata);
    QTRY_VERIFY(prueba::se_ve(&app, "plata-scroll"));
    QTRY_VERIFY(muestra_texto(app.findChild<QWidget*>(QStringLiteral("plata-scroll")), QStringLiteral("Ana")));
    HALLAR(deudas, Pulsable, &app, "Deudas");
    prueba::pulsar(deudas);
    QTRY_VERIFY(prueba::se_ve(&app, "pagar-7"));
  }

  // A page is built ahead in steps, each in its own turn of the event loop: a click on it
  // between them shows it whole, and the steps left neither hide it nor stop the next pages.
  void una_visita_entre_los_pasos_del_armado_ve_la_pagina_entera() {
    Entorno e;
    TarveloApp& app = e.abrir();
    // One turn of the event loop at a time, until the first step of the first page.
    const QDeadlineTimer limite(5000);
    while (!app.findChild<QWidget*>(QStringLiteral("plata-scroll")) && !limite.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QVERIFY(app.findChild<QWidget*>(QStringLiteral("plata-scroll")));
    prueba::pulsar(&app, QStringLiteral("Plata"));
    QTRY_VERIFY(prueba::se_ve(&app, "plata-scroll"));
    // By the time the last page is begun, the first page's steps have had their turns.
    QTRY_VERIFY(app.findChild<QWidget*>(QStringLiteral("resumen-scroll")));
    QVERIFY(app.findChild<QWidget*>(QStringLiteral("deudas-scroll")));
    QVERIFY(prueba::se_ve(&app, "plata-scroll"));
    QCOMPARE(app.pantalla, Pantalla::Plata);
  }

  // A page of hundreds of accounts takes long to build: unasked, it would stall the window.
  void con_cientos_de_cuentas_cada_pagina_espera_su_visita() {
    Entorno e;
    Libro l = libro_nuevo();
    for (int i = 0; i < 201; ++i) QVERIFY(agregar_cuenta(l, "Cuenta " + std::to_string(i), TipoCuenta::Banco, Persona::Ella));
    e.poner_libro(l);
    TarveloApp& app = e.abrir();
    QCOMPARE(app.libro.cuentas.size(), std::size_t{203});
    // Nothing to wait on: the check is that a timer never fires. 600 ms is four times the
    // delay after which a window of fewer accounts builds its pages
    // (las_paginas_se_arman_mientras_la_ventana_espera).
    QTest::qWait(600);
    QVERIFY(!app.findChild<QWidget*>(QStringLiteral("plata-scroll")));
    QVERIFY(!app.findChild<QWidget*>(QStringLiteral("resumen-scroll")));
  }

  void la_barra_tiene_sus_medidas() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.deudas.push_back(deuda(1, HOY_PRUEBA));
    app.refrescar();
    const auto lugar = [&app](QWidget* w) { return QRect(w->mapTo(&app, QPoint(0, 0)), w->size()); };
    HALLAR(logo, QLabel, &app, "logo");
    HALLAR(anotar, Pulsable, &app, "Anotar");
    HALLAR(deudas, Pulsable, &app, "Deudas");
    HALLAR(acerca, Pulsable, &app, "Acerca de");
    QCOMPARE(logo->parentWidget()->width(), 86);
    // 0.75 rem above the logo; its 0.5 rem bottom margin plus the 0.25 rem gap before "Anotar".
    QCOMPARE(lugar(logo).topLeft().y(), 12);
    QCOMPARE(logo->size(), QSize(36, 36));
    QCOMPARE(lugar(anotar).top(), 48 + 8 + 4);
    QCOMPARE(lugar(acerca).bottom() + 1, app.height() - 12);
    for (Pulsable* item : {anotar, deudas, acerca}) {
      QCOMPARE(item->width(), 72);
      QCOMPARE(lugar(item).center().x(), lugar(logo).center().x());
    }
    // The badge: 0.375 rem from the top and 0.75 rem from the right of "Deudas".
    auto* insignia = deudas->findChild<Punto*>(QStringLiteral("insignia"));
    QVERIFY(insignia && insignia->isVisibleTo(&app));
    QCOMPARE(insignia->geometry(), QRect(72 - 12 - 7, 6, 7, 7));
  }

  void los_items_de_la_barra_se_pintan_segun_su_estado() {
    Entorno e;
    TarveloApp& app = e.abrir();
    HALLAR(anotar, Pulsable, &app, "Anotar");
    HALLAR(plata, Pulsable, &app, "Plata");
    const auto fondo = [&app](Pulsable* item, bool encima) {
      item->setAttribute(Qt::WA_UnderMouse, encima);
      const QImage img = app.grab().toImage();
      return img.pixelColor(item->mapTo(&app, QPoint(item->width() / 2, 3)) * img.devicePixelRatio()).name();
    };
    QCOMPARE(fondo(anotar, false), QStringLiteral("#f2f2f2"));
    QCOMPARE(fondo(anotar, true), QStringLiteral("#ffffff"));
    QCOMPARE(fondo(plata, false), QStringLiteral("#141414"));  // no fill: the sidebar's
    QCOMPARE(fondo(plata, true), QStringLiteral("#202020"));
    QVERIFY(prueba::pinta_color(anotar, QColor(0x0A, 0x0A, 0x0A)));
    QVERIFY(prueba::pinta_color(plata, QColor(0x8E, 0x8E, 0x8E)));
    QCOMPARE(plata->cursor().shape(), Qt::PointingHandCursor);
  }

  void cambiar_de_pagina_conserva_lo_escrito() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::ir(app, Pantalla::Ajustes);
    app.campo_nombre_yo->clear();
    prueba::escribir(app.campo_nombre_yo, QStringLiteral("Juan José"));
    app.form_gasto.campo_detalle->setText(QStringLiteral("pan"));
    HALLAR(deudas, Pulsable, &app, "Deudas");
    prueba::pulsar(deudas);
    HALLAR(ajustes, Pulsable, &app, "Ajustes");
    prueba::pulsar(ajustes);
    QTRY_VERIFY(prueba::se_ve(&app, "ajustes-scroll"));
    QCOMPARE(app.campo_nombre_yo->text(), QStringLiteral("Juan José"));
    QCOMPARE(app.form_gasto.campo_detalle->text(), QStringLiteral("pan"));
  }

  void color_de_insignia_data() {
    QTest::addColumn<Registros<Deuda>>("deudas");
    QTest::addColumn<int>("color");  // -1: no badge
    const Fecha ayer = dias_despues(HOY_PRUEBA, -1);
    QTest::newRow("sin deudas") << Registros<Deuda>{} << -1;
    QTest::newRow("vencida") << Registros<Deuda>{deuda(1, ayer)} << int(0xFF8C97);
    QTest::newRow("vence hoy") << Registros<Deuda>{deuda(1, HOY_PRUEBA)} << int(0xF5B942);
    QTest::newRow("vence en siete días") << Registros<Deuda>{deuda(1, dias_despues(HOY_PRUEBA, 7))} << int(0xF5B942);
    QTest::newRow("vence en ocho días") << Registros<Deuda>{deuda(1, dias_despues(HOY_PRUEBA, 8))} << -1;
    QTest::newRow("vencida gana a por vencer")
        << Registros<Deuda>{deuda(1, dias_despues(HOY_PRUEBA, 2)), deuda(2, ayer)} << int(0xFF8C97);
    QTest::newRow("vencida y pagada") << Registros<Deuda>{deuda(1, ayer, true)} << -1;
    QTest::newRow("sin fecha") << Registros<Deuda>{deuda(1, std::nullopt)} << -1;
  }
  void color_de_insignia() {
    QFETCH(Registros<Deuda>, deudas);
    QFETCH(int, color);
    Entorno e;
    TarveloApp& app = e.abrir();
    app.libro.deudas = deudas;
    app.refrescar();
    auto* insignia = app.findChild<Punto*>(QStringLiteral("insignia"));
    QVERIFY(insignia);
    QCOMPARE(insignia->isVisibleTo(&app), color >= 0);
    if (color >= 0) QCOMPARE(insignia->color(), estilo::Rgb(color));
    // Only "Deudas" carries it.
    HALLAR(item, Pulsable, &app, "Deudas");
    QCOMPARE(insignia->parentWidget(), item);
  }

  // After midnight the header, today's list and the badge show the new day with no click.
  void a_medianoche_se_ve_el_dia_nuevo() {
    Entorno e;
    TarveloApp& app = e.abrir();
    FechaHora t{HOY_PRUEBA, 86399, 500'000'000};  // 23:59:59.5
    app.reloj = [&t] { return t; };
    Gasto g;
    g.id = 3;
    g.fecha = FechaHora{HOY_PRUEBA, 9 * 3600, 0};
    g.detalle = "Pan de campo";
    g.salio = {{1, 150000}};
    app.libro.gastos = {g};
    app.libro.deudas = {deuda(4, HOY_PRUEBA)};
    app.refrescar();
    const auto se_lee = [&app](const QString& texto) {
      for (QLabel* l : app.findChildren<QLabel*>()) {
        if (l->isVisible() && l->text() == texto) return true;
      }
      return false;
    };
    QVERIFY(se_lee(QString::fromStdString("Hoy, " + fecha_corta(HOY_PRUEBA))));
    QVERIFY(se_lee(QStringLiteral("Pan de campo")));
    auto* insignia = app.findChild<Punto*>(QStringLiteral("insignia"));
    QCOMPARE(insignia->color(), estilo::ambar);

    const Fecha manana = dias_despues(HOY_PRUEBA, 1);
    t = FechaHora{manana, 0, 100'000'000};
    QTRY_VERIFY(se_lee(QString::fromStdString("Hoy, " + fecha_corta(manana))));
    QVERIFY(!se_lee(QStringLiteral("Pan de campo")));
    QCOMPARE(insignia->color(), estilo::rojo);
  }

  void la_insignia_se_mide_desde_hoy() {
    Libro l = libro_nuevo();
    l.deudas.push_back(deuda(1, HOY_PRUEBA));
    QCOMPARE(tarvelo::color_de_insignia(l, HOY_PRUEBA), std::optional(estilo::ambar));
    QCOMPARE(tarvelo::color_de_insignia(l, dias_despues(HOY_PRUEBA, 1)), std::optional(estilo::rojo));
    QCOMPARE(tarvelo::color_de_insignia(l, dias_despues(HOY_PRUEBA, -8)), std::nullopt);
  }
};

QTEST_MAIN(MarcoTest)
#include "marco_test.moc"
