#include "ui/piezas/foco.hpp"

#include <vector>

#include <QApplication>
#include <QLayout>
#include <QSet>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include "ui/piezas/lista.hpp"
#include "ui/piezas/piezas.hpp"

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

std::vector<QWidget*> paradas_de(QWidget* raiz) {
  std::vector<QWidget*> orden;
  if (con_tab(raiz)) {
    orden.push_back(raiz);
    return orden;
  }
  std::vector<GrupoDeOpciones*> grupos;
  recorrer(raiz, orden, grupos);
  // Of a chooser's options only the one that is its stop now.
  std::erase_if(orden, [](QWidget* w) { return !con_tab(w); });
  return orden;
}

bool a_la_vista(QWidget* w) {
  QScrollArea* area = scroll_que_contiene(w);
  if (area == nullptr) return w->isVisible();
  const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
  return w->isVisible() && area->viewport()->rect().contains(r);
}

QWidget* primera_parada_a_la_vista(QScrollArea* area) {
  QWidget* mejor = nullptr;
  QPoint donde;
  for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
    // A list stands for its rows: their own buttons are what the user meets.
    if (!con_tab(w) || !w->isVisible() || !w->isEnabled() || qobject_cast<ListaDeFilas*>(w)) continue;
    const QPoint p = w->mapTo(area->viewport(), QPoint(0, 0));
    if (!area->viewport()->rect().contains(QRect(p, w->size()))) continue;
    if (mejor == nullptr || p.y() < donde.y() || (p.y() == donde.y() && p.x() < donde.x())) {
      mejor = w;
      donde = p;
    }
  }
  return mejor;
}

namespace {

// The stop under `raiz` in view nearest to `donde` (global), rows apart counting more than columns.
QWidget* parada_mas_cercana(QWidget* raiz, QPoint donde) {
  QWidget* mejor = nullptr;
  long long distancia = 0;
  for (QWidget* w : raiz->findChildren<QWidget*>()) {
    if (!con_tab(w) || !w->isVisible() || !w->isEnabled() || qobject_cast<ListaDeFilas*>(w) || !a_la_vista(w)) continue;
    const QPoint c = w->mapToGlobal(w->rect().center());
    const long long dy = c.y() - donde.y();
    const long long dx = c.x() - donde.x();
    const long long d = 4 * dy * dy + dx * dx;
    if (mejor == nullptr || d < distancia) {
      mejor = w;
      distancia = d;
    }
  }
  return mejor;
}

}  // namespace

void devolver_foco(QWidget* raiz, const QString& id, QPoint donde) {
  QTimer::singleShot(0, raiz, [raiz, id, donde] {
    if (QWidget* foco = QApplication::focusWidget(); foco && foco->isVisible()) return;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* w = enfocable_por_id(raiz, id);
    if (w == nullptr) w = parada_mas_cercana(raiz, donde);
    if (w == nullptr) return;
    w->setFocus(Qt::OtherFocusReason);
    if (QScrollArea* a = scroll_que_contiene(w)) a->ensureWidgetVisible(w);
  });
}

QWidget* enfocable_por_id(QWidget* raiz, const QString& id) {
  for (QWidget* w : raiz->findChildren<QWidget*>(id)) {
    if (con_tab(w) && w->isVisible() && w->isEnabled()) return w;
  }
  return nullptr;
}

void ocultar_sin_mover_la_vista(QWidget* w) {
  // Hiding the focused widget hands the focus on, and the scroll area would then jump to
  // wherever the focus landed, far from what the user was looking at.
  if (QWidget* foco = QApplication::focusWidget(); foco != nullptr && (foco == w || w->isAncestorOf(foco))) {
    foco->clearFocus();
  }
  w->hide();
}

}  // namespace tarvelo
