#pragma once
// What the tests of "Resumen" put in the book and read on the page.

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "anotar/anotar_ayuda.hpp"
#include "comun/registros_de_prueba.hpp"
#include "ui/resumen/grafico.hpp"

namespace prueba {

// A purchase of `monto` cents from account `cuenta`, at `hora` o'clock on day `d` of December 2025.
inline tarvelo::Gasto compra(tarvelo::Id id, unsigned d, tarvelo::Monto monto, tarvelo::Id cuenta = 1,
                             unsigned hora = 12, unsigned mes = 12) {
  return tarvelo::gasto(id, tarvelo::momento(tarvelo::dia(2025, mes, d), hora), {{cuenta, monto}},
                        "Compra " + std::to_string(id));
}

// Shows "Resumen" on the book as it is now, laid out: a page is built when first shown.
inline void ver_resumen(tarvelo::TarveloApp& app) {
  ir(app, tarvelo::Pantalla::Resumen);
  QCoreApplication::processEvents();
}

// Puts `gastos` in the book, its identifier counter past them, and shows "Resumen".
inline void ver_resumen_con(tarvelo::TarveloApp& app, tarvelo::Registros<tarvelo::Gasto> gastos) {
  for (const tarvelo::Gasto& g : gastos) app.libro.ultimo_id = std::max(app.libro.ultimo_id, g.id);
  app.libro.gastos = std::move(gastos);
  ver_resumen(app);
}

// Scrolls "Resumen" down until no row is left to build below (rows are built as they come
// into view); false when that takes more than `pasos` steps.
inline bool bajar_hasta_el_final(QWidget* raiz, int pasos = 200) {
  QScrollArea* scroll = buscar<QScrollArea>(raiz, QStringLiteral("resumen-scroll"));
  if (scroll == nullptr) return false;
  QScrollBar* barra = scroll->verticalScrollBar();
  for (int i = 0; i < pasos; ++i) {
    QApplication::processEvents();
    if (barra->value() == barra->maximum() && i > 0) {
      const int antes = barra->maximum();
      asentar();  // every layout request the new rows posted
      if (barra->maximum() == antes) return true;
    }
    barra->setValue(barra->maximum());
  }
  return false;
}

// The text of the visible label with that id, or a note that none is shown.
inline QString texto_de(QWidget* raiz, const QString& id) {
  QLabel* l = buscar<QLabel>(raiz, id);
  return l ? l->text() : QStringLiteral("<no label %1>").arg(id);
}

}  // namespace prueba
