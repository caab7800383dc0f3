// How the keyboard goes through a list: its rows' stops in the window's chain, and Tab and
// Shift+Tab into, across and out of its rows (lista.hpp tells the whole way).
#include "ui/piezas/lista.hpp"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>

#include "ui/piezas/foco.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

namespace {

// The row's stops, keeping only those `se_puede_enfocar` accepts now.
std::vector<QWidget*> paradas_visibles(QWidget* fila) {
  std::vector<QWidget*> p = paradas_de(fila);
  std::erase_if(p, [](QWidget* w) { return !se_puede_enfocar(w); });
  return p;
}

}  // namespace

// Goes through the built rows in order, chaining each stop after the one before, so that the chain
// reads: the list, then row 0's stops, then row 1's. Rows not built add nothing. The filter lets
// `eventFilter` see focus arriving on these stops.
void ListaDeFilas::encadenar() {
  QWidget* antes = this;
  for (const Entrada& e : entradas_) {
    if (!e.w) continue;
    for (QWidget* parada : paradas_de(e.w)) {
      QWidget::setTabOrder(antes, parada);
      parada->installEventFilter(this);
      antes = parada;
    }
  }
}

// Several calls before the event loop runs leave one queued `encadenar`, because the flag stays
// set until it runs.
void ListaDeFilas::encadenar_luego() {
  if (por_encadenar_) return;
  por_encadenar_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        por_encadenar_ = false;
        encadenar();
      },
      Qt::QueuedConnection);
}

// `moviendo_` is set only while the focus moves, so the list's own focus handling can tell the
// list moved it. The row is scrolled into view before the widget, so a row taller than the view
// still ends with the widget itself in sight.
void ListaDeFilas::enfocar(QWidget* w, Qt::FocusReason razon) {
  moviendo_ = true;
  w->setFocus(razon);
  moviendo_ = false;
  if (QScrollArea* a = area()) {
    const std::size_t i = indice_de(w);
    if (i < entradas_.size()) a->ensureWidgetVisible(entradas_[i].w, 0, 0);
    a->ensureWidgetVisible(w, 0, 0);
  }
}

// Builds each row from `i` on, one step at a time, until one has a stop: forward takes its first
// stop, backward its last. Going back, it stops at row 0 instead of stepping below zero.
bool ListaDeFilas::entrar(std::size_t i, bool siguiente, Qt::FocusReason razon) {
  while (i < entradas_.size()) {
    if (QWidget* w = construir_fila(i)) {
      const std::vector<QWidget*> p = paradas_visibles(w);
      if (!p.empty()) {
        enfocar(siguiente ? p.front() : p.back(), razon);
        return true;
      }
    }
    if (!siguiente && i == 0) break;
    i = siguiente ? i + 1 : i - 1;
  }
  return false;
}

// Walks the window's chain from the list, skipping the list's own widgets and anything that cannot
// take focus. When the walk comes back to the list, the focus stays where it is.
void ListaDeFilas::salir(bool siguiente) {
  QWidget* w = this;
  do {
    w = siguiente ? w->nextInFocusChain() : w->previousInFocusChain();
  } while (w != this && (isAncestorOf(w) || !se_puede_enfocar(w)));
  if (w == this) return;
  moviendo_ = true;
  w->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  moviendo_ = false;
  if (QScrollArea* a = scroll_que_contiene(w)) a->ensureWidgetVisible(w);
}

// When the focus is not in a row, Qt's own handling applies. Example: Tab on the last stop of row
// 3 tries `entrar(4, …)`; if no row from 4 on has a stop, `salir` leaves the list. Shift+Tab on
// the first stop of row 0 leaves at once.
bool ListaDeFilas::focusNextPrevChild(bool siguiente) {
  QWidget* foco = QApplication::focusWidget();
  const std::size_t i = indice_de(foco);
  if (i >= entradas_.size()) return QWidget::focusNextPrevChild(siguiente);
  const std::vector<QWidget*> p = paradas_visibles(entradas_[i].w);
  const auto k = std::find(p.begin(), p.end(), foco);
  const Qt::FocusReason razon = siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  if (siguiente && k != p.end() && k + 1 != p.end()) {
    enfocar(*(k + 1), razon);
  } else if (!siguiente && k != p.end() && k != p.begin()) {
    enfocar(*(k - 1), razon);
  } else if (siguiente ? !entrar(i + 1, true, razon) : (i == 0 || !entrar(i - 1, false, razon))) {
    salir(siguiente);
  }
  return true;
}

// Other reasons, such as a click, leave the focus on the list itself.
void ListaDeFilas::focusInEvent(QFocusEvent* e) {
  // The list is one stop of the page: Tab from above enters its first row, Shift+Tab from below its last.
  if (e->reason() == Qt::TabFocusReason) {
    if (!entrar(0, true, Qt::TabFocusReason)) salir(true);
  } else if (e->reason() == Qt::BacktabFocusReason) {
    if (entradas_.empty() || !entrar(entradas_.size() - 1, false, Qt::BacktabFocusReason)) salir(false);
  }
}

}  // namespace tarvelo
