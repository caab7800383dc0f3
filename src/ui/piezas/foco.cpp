#include "ui/piezas/foco.hpp"

#include <vector>

#include <QLayout>
#include <QSet>
#include <QStackedWidget>

#include "ui/piezas/grupo.hpp"

namespace tarvelo {

namespace {

bool con_tab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

void recorrer(QWidget* w, std::vector<QWidget*>& orden, std::vector<GrupoDeOpciones*>& grupos);

void recorrer_layout(QLayout* l, std::vector<QWidget*>& orden, std::vector<GrupoDeOpciones*>& grupos,
                     QSet<QWidget*>& vistos) {
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* item = l->itemAt(i);
    if (QWidget* h = item->widget()) {
      vistos.insert(h);
      recorrer(h, orden, grupos);
    } else if (QLayout* sub = item->layout()) {
      recorrer_layout(sub, orden, grupos, vistos);
    }
  }
}

void recorrer(QWidget* w, std::vector<QWidget*>& orden, std::vector<GrupoDeOpciones*>& grupos) {
  // Every option of a chooser keeps its place, whichever of them is the stop now.
  if (auto* grupo = qobject_cast<GrupoDeOpciones*>(w)) {
    for (Pulsable* o : grupo->opciones()) orden.push_back(o);
    grupos.push_back(grupo);
    return;
  }
  if (con_tab(w)) {
    orden.push_back(w);  // a field or a button: what it holds is its own
    return;
  }
  // Of a stack of pages only the one shown: the others are ordered when they are shown.
  if (auto* pila = qobject_cast<QStackedWidget*>(w)) {
    if (QWidget* actual = pila->currentWidget()) recorrer(actual, orden, grupos);
    return;
  }
  QSet<QWidget*> vistos;
  if (QLayout* l = w->layout()) recorrer_layout(l, orden, grupos, vistos);
  // What no layout places (a scroll area's page, a badge) follows in the order it was added.
  for (QObject* o : w->children()) {
    auto* h = qobject_cast<QWidget*>(o);
    if (h && !h->isWindow() && !vistos.contains(h)) recorrer(h, orden, grupos);
  }
}

}  // namespace

void ordenar_tabulacion(QWidget* raiz) {
  std::vector<QWidget*> orden;
  std::vector<GrupoDeOpciones*> grupos;
  recorrer(raiz, orden, grupos);
  // Qt orders only widgets that take the focus: for a while every option does.
  for (GrupoDeOpciones* g : grupos) {
    for (Pulsable* o : g->opciones()) o->setFocusPolicy(Qt::TabFocus);
  }
  // From the end, each stop out of place moves to just before the one that must follow it:
  // the tail already in order stays whole, so a run of stops already in order among
  // themselves (a row of chips made after the rest of the page) is never moved one by one.
  // Moving them one by one leaves their untabbable children behind, and Qt walks past those
  // on every later move: a cost that grows with the square of the chips.
  for (std::size_t i = orden.size(); i-- > 1;) {
    QWidget* a = orden[i - 1];
    QWidget* b = orden[i];
    QWidget* antes = b->previousInFocusChain();
    while (antes != a && antes != b && antes->focusPolicy() == Qt::NoFocus) antes = antes->previousInFocusChain();
    if (antes == a || a->isAncestorOf(antes)) continue;
    if (antes == b) {
      QWidget::setTabOrder(a, b);  // nothing else takes the focus in this window
    } else {
      QWidget::setTabOrder(antes, a);
    }
  }
  for (GrupoDeOpciones* g : grupos) g->elegir_parada();
}

QWidget* enfocable_por_id(QWidget* raiz, const QString& id) {
  for (QWidget* w : raiz->findChildren<QWidget*>(id)) {
    if (con_tab(w) && w->isVisible() && w->isEnabled()) return w;
  }
  return nullptr;
}

}  // namespace tarvelo
