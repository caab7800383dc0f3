#pragma once
// What the tests of "Plata" look for on the page, and the records they add.

#include <QLabel>
#include <QLineEdit>

#include "anotar/anotar_ayuda.hpp"
#include "modelo/libro.hpp"
#include "ui/piezas/pulsable.hpp"
#include "ui/shell/app.hpp"

namespace prueba {

// The root view on a fresh folder, showing "Plata".
inline tarvelo::TarveloApp& en_plata(Entorno& e) {
  tarvelo::TarveloApp& app = e.abrir();
  ir(app, tarvelo::Pantalla::Plata);
  return app;
}

// The window at its least size (760×520) showing "Plata", once the event loop has run.
inline void plata_en_la_ventana_minima(tarvelo::TarveloApp& app) {
  app.resize(760, 520);
  ir(app, tarvelo::Pantalla::Plata);
  QCoreApplication::processEvents();
}

// The texts of the row that holds the widget with that id (a pencil, a delete button).
inline QStringList fila_con(QWidget* raiz, const QString& id) {
  QWidget* w = buscar(raiz, id);
  return w ? textos(w->parentWidget()) : QStringList();
}

// The texts of an account's row: its pencil sits beside the figure, right of the name.
inline QStringList fila_de_cuenta(QWidget* raiz, tarvelo::Id id) {
  QWidget* lapiz = buscar(raiz, QStringLiteral("cuenta-%1").arg(id));
  return lapiz ? textos(lapiz->parentWidget()->parentWidget()) : QStringList();
}

// The vertical position of a shown element on the page, -1 when it is not shown.
inline int altura(QWidget* raiz, const QString& id) {
  QWidget* w = buscar(raiz, id);
  return w ? w->mapTo(raiz, QPoint()).y() : -1;
}


}  // namespace prueba
