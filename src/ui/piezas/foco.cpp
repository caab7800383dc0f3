#include "ui/piezas/foco.hpp"

#include <vector>

#include <QLayout>
#include <QSet>
#include <QStackedWidget>

namespace tarvelo {

namespace {

bool con_tab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

void recorrer(QWidget* w, std::vector<QWidget*>& orden);

void recorrer_layout(QLayout* l, std::vector<QWidget*>& orden, QSet<QWidget*>& vistos) {
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* item = l->itemAt(i);
    if (QWidget* h = item->widget()) {
      vistos.insert(h);
      recorrer(h, orden);
    } else if (QLayout* sub = item->layout()) {
      recorrer_layout(sub, orden, vistos);
    }
  }
}

void recorrer(QWidget* w, std::vector<QWidget*>& orden) {
  if (con_tab(w)) {
    orden.push_back(w);  // a field or a button: what it holds is its own
    return;
  }
  // Of a stack of pages only the one shown: the others are ordered when they are shown.
  if (auto* pila = qobject_cast<QStackedWidget*>(w)) {
    if (QWidget* actual = pila->currentWidget()) recorrer(actual, orden);
    return;
  }
  QSet<QWidget*> vistos;
  if (QLayout* l = w->layout()) recorrer_layout(l, orden, vistos);
  // What no layout places (a scroll area's page, a badge) follows in the order it was added.
  for (QObject* o : w->children()) {
    auto* h = qobject_cast<QWidget*>(o);
    if (h && !h->isWindow() && !vistos.contains(h)) recorrer(h, orden);
  }
}

}  // namespace

void ordenar_tabulacion(QWidget* raiz) {
  std::vector<QWidget*> orden;
  recorrer(raiz, orden);
  for (std::size_t i = 0; i + 1 < orden.size(); ++i) {
    QWidget* a = orden[i];
    QWidget* b = orden[i + 1];
    QWidget* despues = a->nextInFocusChain();
    while (despues != b && a->isAncestorOf(despues)) despues = despues->nextInFocusChain();
    if (despues != b) QWidget::setTabOrder(a, b);
  }
}

QWidget* enfocable_por_id(QWidget* raiz, const QString& id) {
  for (QWidget* w : raiz->findChildren<QWidget*>(id)) {
    if (con_tab(w) && w->isVisible() && w->isEnabled()) return w;
  }
  return nullptr;
}

}  // namespace tarvelo
