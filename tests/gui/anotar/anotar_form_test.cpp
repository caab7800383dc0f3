// "Anotar" before saving: the page of a new book, the part rows and their sources, the
// debt block and the total that follow every click and keystroke.
#include "anotar_ayuda.hpp"
#include "ui/piezas/piezas.hpp"
#include "modelo/deudas.hpp"
#include "modelo/movimientos.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"

using namespace tarvelo;
using prueba::Entorno;

class AnotarFormTest : public QObject {
  Q_OBJECT
 private slots:
  void la_pagina_de_un_libro_nuevo() {
    Entorno e;
    TarveloApp& app = e.abrir();
    // The weekday and date come from the environment's fixed clock, and every amount is zero
    // because the book is new.
    for (const char* texto : {"Ella: sin cargar", "Yo: sin cargar", "Total $0", "Anotar gasto", "Hoy, mar 16/12", "$0",
                              "Todavía no anotaste nada hoy.", "¿De dónde salió la plata?"}) {
      QVERIFY2(prueba::se_lee(&app, texto), texto);
    }
    QVERIFY(prueba::se_lee_algo_que_empieza(&app, "Para ver cuánto les queda, cargá en «Plata»"));
    QVERIFY(!prueba::se_lee_algo_que_empieza(&app, "Deben"));
    QCOMPARE(app.form_gasto.renglones.size(), 1u);
    // With a single row there is no remove button; one only appears once a second row exists.
    QVERIFY(!prueba::se_ve(&app, "quitar-0"));
    QVERIFY(!prueba::se_ve(&app, "cancelar-edicion"));
    QVERIFY(!app.form_gasto.campo_cuotas->isVisibleTo(&app));
    // The first row starts on Ella's cash, named with its owner since both share "Efectivo".
    HALLAR(suya, Pulsable, &app, "fuente-0-Cuenta(1)");
    QVERIFY(suya->elegido());
    QCOMPARE(suya->texto(), QStringLiteral("Efectivo (Ella)"));
    HALLAR(prestada, Pulsable, &app, "fuente-0-Prestada");
    QVERIFY(!prestada->elegido());
    // Focus starts on the description, so typing can begin at once.
    QCOMPARE(app.focusWidget(), app.form_gasto.campo_detalle);
  }

  void el_total_sigue_cada_tecla() {
    Entorno e;
    TarveloApp& app = e.abrir();
    HALLAR(otra, Pulsable, &app, "otra-parte");
    prueba::pulsar(otra);
    prueba::pulsar(otra);
    // QTRY_COMPARE waits for the rows to be added, since they may appear only after events are
    // processed.
    QTRY_COMPARE(app.form_gasto.renglones.size(), 3u);
    QTRY_VERIFY(prueba::se_ve(&app, "quitar-2"));
    // The dot is a thousands separator: "1.500" is 1500 pesos.
    prueba::escribir(app.form_gasto.renglones[0].campo_monto, "1.500");
    QTRY_VERIFY(prueba::se_lee(&app, "Total $1.500"));
    // A row that does not parse adds nothing; borrowed rows count.
    prueba::escribir(app.form_gasto.renglones[1].campo_monto, "abc");
    prueba::escribir(app.form_gasto.renglones[2].campo_monto, "2,5");
    // 1500 + nothing for "abc" + 2.50 = 1502.50, shown with a dot for thousands and a comma for
    // decimals.
    QTRY_VERIFY(prueba::se_lee(&app, "Total $1.502,50"));
    // The row that does not parse shows its own "monto no válido" instead of blocking the total.
    QVERIFY(prueba::se_lee(&app, "monto no válido"));
  }

  void otra_parte_recorre_las_cuentas_y_despues_prestada() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    prueba::agregar_cuenta(app, 4, "Banco", TipoCuenta::Banco, Persona::Ella);
    app.refrescar();
    HALLAR(otra, Pulsable, &app, "otra-parte");
    for (int i = 0; i < 4; ++i) {
      prueba::pulsar(otra);
      QTRY_COMPARE(app.form_gasto.renglones.size(), static_cast<std::size_t>(i + 2));
    }
    // Cash of Yo, the bank (the card is skipped), then borrowed money, also twice.
    const std::vector<Origen> esperados = {Origen::de_cuenta(1), Origen::de_cuenta(2), Origen::de_cuenta(4),
                                           Origen::prestada(), Origen::prestada()};
    QTRY_VERIFY(prueba::se_ve(&app, "fuente-4-Prestada"));
    for (std::size_t i = 0; i < esperados.size(); ++i) {
      QVERIFY(app.form_gasto.renglones[i].origen == esperados[i]);
      // The chip's object name is built from the row index and fmt_origen, for example
      // "fuente-3-Prestada" for borrowed money in row 3.
      HALLAR(elegido, Pulsable, &app, QStringLiteral("fuente-%1-%2").arg(i).arg(QString::fromStdString(fmt_origen(esperados[i]))));
      QVERIFY(elegido->elegido());
    }
    // Every row offers every account, the card included.
    QVERIFY(prueba::se_ve(&app, "fuente-2-Cuenta(3)"));
  }

  void quitar_una_fila_renumera_las_siguientes() {
    Entorno e;
    TarveloApp& app = e.abrir();
    HALLAR(otra, Pulsable, &app, "otra-parte");
    prueba::pulsar(otra);
    prueba::pulsar(otra);
    QTRY_VERIFY(prueba::se_ve(&app, "quitar-2"));
    // The pointer is kept to show that after the removal the same widget moves up one row, with
    // its text intact.
    QLineEdit* tercera = app.form_gasto.renglones[2].campo_monto;
    prueba::escribir(tercera, "30");
    HALLAR(quitar, Pulsable, &app, "quitar-1");
    prueba::pulsar(quitar);
    QTRY_VERIFY(!prueba::se_ve(&app, "quitar-2"));
    QCOMPARE(app.form_gasto.renglones.size(), 2u);
    // The former row 2 (borrowed money, holding 30) is now row 1.
    QCOMPARE(app.form_gasto.renglones[1].campo_monto, tercera);
    QVERIFY(prueba::se_ve(&app, "quitar-1"));
    HALLAR(chip, Pulsable, &app, "fuente-1-Prestada");
    QVERIFY(chip->elegido());
    QVERIFY(!prueba::se_ve(&app, "fuente-2-Prestada"));
    QVERIFY(prueba::se_lee(&app, "= $30"));
    QVERIFY(tercera->isVisibleTo(&app));
    // The chips of the renumbered row act on its new number.
    HALLAR(cuenta_1, Pulsable, &app, "fuente-1-Cuenta(1)");
    prueba::pulsar(cuenta_1);
    QTRY_VERIFY(app.form_gasto.renglones[1].origen == Origen::de_cuenta(1));
  }

  void un_numero_de_fila_viejo_no_cambia_nada() {
    Entorno e;
    TarveloApp& app = e.abrir();
    // On a single row, removing row 0 or row 1 and setting the source of row 1 must leave the form
    // untouched.
    quitar_parte(app, 0);
    quitar_parte(app, 1);
    poner_de_donde(app, 1, Origen::prestada());
    QCOMPARE(app.form_gasto.renglones.size(), 1u);
    QVERIFY(app.form_gasto.renglones[0].origen == Origen::de_cuenta(1));
    // Two rows may name the same account.
    otra_parte(app);
    // Setting row 1 to account 1 is accepted even though row 0 already uses it.
    poner_de_donde(app, 1, Origen::de_cuenta(1));
    QVERIFY(app.form_gasto.renglones[1].origen == Origen::de_cuenta(1));
  }

  void el_bloque_de_deuda_segun_las_fuentes() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::agregar_cuenta(app, 3, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
    app.refrescar();
    const FormGasto& f = app.form_gasto;
    // The tuple bundles four facts: lender field shown, installments field shown, the "return"
    // question shown, and the "first installment" question shown. Each step compares all four at
    // once.
    auto bloque = [&] {
      return std::tuple(f.campo_quien_presto->isVisibleTo(&app), f.campo_cuotas->isVisibleTo(&app),
                        prueba::se_lee(&app, "¿Cuándo hay que devolver?"),
                        prueba::se_lee(&app, "¿Cuándo vence la primera cuota?"));
    };
    HALLAR(prestada, Pulsable, &app, "fuente-0-Prestada");
    prueba::pulsar(prestada);  // shown even while the amount is empty
    // Borrowed money asks for the lender, the installments and when to pay it back.
    QTRY_COMPARE(bloque(), std::tuple(true, true, true, false));
    QVERIFY(prueba::se_lee(&app, "¿Quién te prestó?"));
    HALLAR(visa, Pulsable, &app, "fuente-0-Cuenta(3)");
    prueba::pulsar(visa);
    // A card hides the lender but keeps the installments and asks when the first one falls due.
    QTRY_COMPARE(bloque(), std::tuple(false, true, false, true));
    otra_parte(app);  // a card row and a borrowed row: the card wins
    poner_de_donde(app, 1, Origen::prestada());
    QTRY_COMPARE(bloque(), std::tuple(false, true, false, true));
    HALLAR(efectivo, Pulsable, &app, "fuente-0-Cuenta(2)");
    prueba::pulsar(efectivo);
    // Row 0 moves to Yo's cash while row 1 is still borrowed, so the block goes back to the
    // borrowed-money form.
    QTRY_COMPARE(bloque(), std::tuple(true, true, true, false));
    quitar_parte(app, 1);
    // With only a cash row left, no source needs a debt, and the block hides.
    QTRY_VERIFY(!f.campo_cuotas->isVisibleTo(&app));
  }

  void la_linea_de_personas_sigue_al_libro() {
    Entorno e;
    TarveloApp& app = e.abrir();
    // Amounts are in cents: 100000 paid into account 2 is $1.000, and the debt below of 30000 is
    // $300.
    QVERIFY(registrar_ingreso(app.libro, prueba::ahora_fijo, 2, TipoIngreso::Sueldo, 100000, "").ok());
    QVERIFY(registrar_deuda(app.libro, prueba::ahora_fijo, "Carlos", "", 30000, std::nullopt, std::nullopt, 1, 0).ok());
    app.refrescar();
    QVERIFY(prueba::se_lee(&app, "Yo: $1.000"));
    QVERIFY(prueba::se_lee(&app, "Deben $300"));
    QVERIFY(!prueba::se_lee_algo_que_empieza(&app, "Para ver cuánto les queda"));
    // Paid off, the debt adds nothing and the pill goes.
    QVERIFY(registrar_pago(app.libro, app.libro.deudas[0].id, prueba::ahora_fijo, 30000, 2).ok());
    app.refrescar();
    QVERIFY(prueba::se_lee(&app, "Yo: $700"));
    QVERIFY(!prueba::se_lee_algo_que_empieza(&app, "Deben"));
  }

  // At the smallest window, long names and large amounts wrap onto further lines, centred,
  // and each pill shows its whole text.
  void la_linea_de_personas_se_parte() {
    Entorno e;
    TarveloApp& app = e.abrir();
    app.resize(760, 520);
    app.libro.nombre_ella = "María Florencia Gutiérrez Echeverría de los Santos";
    app.libro.nombre_yo = "Juan Bautista Fernández de la Santísima Trinidad";
    // Fourteen-digit amounts make each pill far wider than usual, which forces the line to wrap.
    QVERIFY(registrar_ingreso(app.libro, prueba::ahora_fijo, 1, TipoIngreso::Sueldo, 99999999999999, "").ok());
    QVERIFY(registrar_ingreso(app.libro, prueba::ahora_fijo, 2, TipoIngreso::Sueldo, 88888888888888, "").ok());
    QVERIFY(registrar_deuda(app.libro, prueba::ahora_fijo, "Carlos", "", 7777777777777, std::nullopt, std::nullopt, 1, 0)
                .ok());
    app.refrescar();
    HALLAR(scroll, QScrollArea, &app, "anotar-scroll");
    QList<Pildora*> pildoras;
    // Only the pills of the people line are kept: the two named after each person and the one for
    // debts.
    for (Pildora* p : scroll->findChildren<Pildora*>()) {
      const QString t = p->rotulo->text();
      if (p->isVisibleTo(&app) && (t.startsWith("María") || t.startsWith("Juan") || t.startsWith("Deben"))) pildoras << p;
    }
    QCOMPARE(pildoras.size(), 3);
    // A pill fits when it lies wholly inside the viewport horizontally, is no narrower than its
    // size hint (or its parent, if that is narrower), and its label is tall enough for its wrapped
    // text.
    auto enteras = [&] {
      for (Pildora* p : pildoras) {
        const QRect r(p->mapTo(scroll->viewport(), QPoint()), p->size());
        if (r.left() < 0 || r.right() >= scroll->viewport()->width()) return false;
        if (p->width() < std::min(p->sizeHint().width(), p->parentWidget()->width())) return false;
        if (p->rotulo->height() < p->rotulo->heightForWidth(p->rotulo->width())) return false;
      }
      return true;
    };
    QTRY_VERIFY(enteras());
    // More than one line, each centred in the page's column.
    QWidget* linea = pildoras[0]->parentWidget();
    // The debt pill sits below the first pill, so the line wrapped at least once.
    QVERIFY(pildoras[2]->y() > pildoras[0]->y());
    const QRect ultima = pildoras[2]->geometry();
    // The left gap equals the right gap, width − right() − 1, to within one pixel, which means the
    // last line is centred.
    QVERIFY(std::abs(ultima.left() - (linea->width() - ultima.right() - 1)) <= 1);
  }

  void lo_escrito_queda_al_cambiar_de_pantalla() {
    Entorno e;
    TarveloApp& app = e.abrir();
    prueba::escribir(app.form_gasto.campo_detalle, QStringLiteral("Café"));
    otra_parte(app);
    // Going to another screen and back must keep the form's widgets and the extra row as they
    // were.
    prueba::ir(app, Pantalla::Plata);
    prueba::ir(app, Pantalla::Anotar);
    QCOMPARE(app.form_gasto.campo_detalle->text(), QStringLiteral("Café"));
    QVERIFY(prueba::se_ve(&app, "quitar-1"));
  }
};

QTEST_MAIN(AnotarFormTest)
#include "anotar_form_test.moc"
