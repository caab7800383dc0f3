// The window as the accessibility layer hands it to screen readers: styled boxes never read as
// windows, and no request for a child, however stale its index, gets anything but a child.
#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>

#include "anotar/anotar_ayuda.hpp"
#include "ayuda.hpp"
#include "deudas/deudas_ayuda.hpp"
#include "plata/plata_ayuda.hpp"
#include "ui/piezas/lista.hpp"
#include "ui/shell/app.hpp"

using namespace tarvelo;
using prueba::Entorno;

namespace {

// Roles that a screen reader takes for a window of its own (AT-SPI's "frame", "window", "dialog").
bool rol_de_ventana(QAccessible::Role r) {
  return r == QAccessible::Window || r == QAccessible::Border || r == QAccessible::Dialog;
}

// A book with something in every list: a purchase, a card account, an income and a debt.
void llenar(TarveloApp& app) {
  prueba::agregar_cuenta(app, 20, "Visa", TipoCuenta::Tarjeta, Persona::Yo);
  Gasto g;
  g.id = 30;
  g.fecha = prueba::ahora_fijo;
  g.detalle = "Pan";
  g.salio = {Parte{app.libro.cuentas.front().id, 150000}};
  app.libro.gastos.push_back(g);
  app.libro.ingresos.push_back(Ingreso{31, prueba::ahora_fijo, app.libro.cuentas.front().id, TipoIngreso::Sueldo, 900000, ""});
  app.libro.deudas.push_back(prueba::deuda(32, 500000, prueba::dia_de_diciembre(20)));
  app.libro.ultimo_id = 40;
}

void recorrer(QAccessibleInterface* i, const std::function<void(QAccessibleInterface*)>& cada) {
  cada(i);
  for (int k = 0; k < i->childCount(); ++k) {
    if (QAccessibleInterface* h = i->child(k)) recorrer(h, cada);
  }
}

const Pantalla todas[] = {Pantalla::Anotar, Pantalla::Resumen, Pantalla::Plata,
                          Pantalla::Deudas, Pantalla::Ajustes, Pantalla::AcercaDe};

}  // namespace

class AccesibleTest : public QObject {
  Q_OBJECT
 private slots:
  void ningun_control_esta_dentro_de_una_ventana_interna() {
    Entorno e;
    TarveloApp& app = e.abrir();
    llenar(app);
    QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(&app);
    QVERIFY(ventana);
    QCOMPARE(ventana->role(), QAccessible::Window);
    for (Pantalla p : todas) {
      prueba::ir(app, p);
      QCoreApplication::processEvents();
      int controles = 0;
      for (QWidget* w : app.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&app) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        ++controles;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(i, qPrintable(w->objectName()));
        for (QAccessibleInterface* arriba = i->parent(); arriba && arriba != ventana; arriba = arriba->parent()) {
          QVERIFY2(!rol_de_ventana(arriba->role()),
                   qPrintable(QStringLiteral("\"%1\" (%2) sits in a %3 that reads as a window, role %4")
                                  .arg(w->objectName(), w->metaObject()->className(),
                                       arriba->object()->metaObject()->className())
                                  .arg(int(arriba->role()))));
        }
      }
      QVERIFY2(controles > 0, "a page with no control reached by Tab");
    }
  }

  void las_cajas_con_estilo_se_leen_como_grupos() {
    Entorno e;
    TarveloApp& app = e.abrir();
    llenar(app);
    for (Pantalla p : todas) {
      prueba::ir(app, p);
    }
    int cajas = 0;
    for (QFrame* f : app.findChildren<QFrame*>()) {
      // Qt's own widgets built on a frame (labels, scroll areas), and ours built on them, keep
      // their roles: only a box whose nearest Qt class is the frame itself is a styled box.
      const QMetaObject* m = f->metaObject();
      while (!QString::fromLatin1(m->className()).startsWith(QLatin1Char('Q'))) m = m->superClass();
      if (m != &QFrame::staticMetaObject) continue;
      ++cajas;
      // A list's row is its item; every other box is a grouping.
      const bool fila = qobject_cast<ListaDeFilas*>(f->parentWidget()) != nullptr;
      QCOMPARE(QAccessible::queryAccessibleInterface(f)->role(), fila ? QAccessible::ListItem : QAccessible::Grouping);
    }
    QVERIFY(cajas > 10);
  }

  // A screen reader that read a page's child count asks for the last child after the page
  // was switched away (its scroll bar hidden): it gets that child or none, never garbage.
  void un_indice_viejo_no_da_basura_al_cambiar_de_pagina() {
    Entorno e;
    TarveloApp& app = e.abrir();
    llenar(app);
    prueba::plata_en_la_ventana_minima(app);
    HALLAR(scroll, QScrollArea, &app, "plata-scroll");
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(scroll);
    const int leidos = i->childCount();
    QList<QObject*> antes;
    for (int k = 0; k < leidos; ++k) antes << i->child(k)->object();

    prueba::ir(app, Pantalla::Anotar);
    QCoreApplication::processEvents();
    QVERIFY(!scroll->isVisible());
    for (int k = 0; k < leidos; ++k) {
      QAccessibleInterface* h = i->child(k);
      if (k >= i->childCount()) {
        QVERIFY2(h == nullptr, qPrintable(QStringLiteral("child %1 past the count").arg(k)));
      } else {
        QVERIFY(h && scroll->isAncestorOf(qobject_cast<QWidget*>(h->object())));
      }
    }
  }

  void ningun_indice_fuera_de_la_cuenta_da_un_hijo() {
    Entorno e;
    TarveloApp& app = e.abrir();
    llenar(app);
    app.resize(760, 520);
    for (Pantalla p : todas) {
      prueba::ir(app, p);
      QCoreApplication::processEvents();
      int leidos = 0;
      recorrer(QAccessible::queryAccessibleInterface(&app), [&leidos](QAccessibleInterface* i) {
        ++leidos;
        QVERIFY2(i->child(i->childCount()) == nullptr,
                 qPrintable(QStringLiteral("%1 hands out a child past its count")
                                .arg(i->object() ? i->object()->metaObject()->className() : "an unbuilt row")));
        QVERIFY(i->child(-1) == nullptr);
      });
      QVERIFY(leidos > 20);
    }
  }
};

QTEST_MAIN(AccesibleTest)
#include "accesible_test.moc"
