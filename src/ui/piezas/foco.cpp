#include "ui/piezas/foco.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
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

bool se_puede_enfocar(const QWidget* w) { return con_tab(w) && w->isVisible() && w->isEnabled(); }

bool a_la_vista(QWidget* w) {
  QScrollArea* area = scroll_que_contiene(w);
  if (area == nullptr) return w->isVisible();
  const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
  return w->isVisible() && area->viewport()->rect().contains(r);
}

namespace {

// Of the stops under `raiz` that Tab can reach and that lie whole in view, the one that
// `antes` puts first. A list stands for its rows: their own buttons are what the user meets.
template <class Antes>
QWidget* parada_a_la_vista(QWidget* raiz, Antes antes) {
  QWidget* mejor = nullptr;
  for (QWidget* w : raiz->findChildren<QWidget*>()) {
    if (!se_puede_enfocar(w) || qobject_cast<ListaDeFilas*>(w) || !a_la_vista(w)) continue;
    if (mejor == nullptr || antes(w, mejor)) mejor = w;
  }
  return mejor;
}

// The stop under `raiz` in view nearest to `donde` (global), rows apart counting more than columns.
QWidget* parada_mas_cercana(QWidget* raiz, QPoint donde) {
  const auto distancia = [donde](QWidget* w) {
    const QPoint c = w->mapToGlobal(w->rect().center());
    const long long dy = c.y() - donde.y();
    const long long dx = c.x() - donde.x();
    return 4 * dy * dy + dx * dx;
  };
  return parada_a_la_vista(raiz, [&](QWidget* a, QWidget* b) { return distancia(a) < distancia(b); });
}

}  // namespace

QWidget* primera_parada_a_la_vista(QScrollArea* area) {
  // In screen order: top to bottom, then left to right.
  return parada_a_la_vista(area->widget(), [](QWidget* a, QWidget* b) {
    const QPoint pa = a->mapToGlobal(QPoint(0, 0));
    const QPoint pb = b->mapToGlobal(QPoint(0, 0));
    return pa.y() < pb.y() || (pa.y() == pb.y() && pa.x() < pb.x());
  });
}

namespace {

// Scrolls the page of `principal`, laid out as it is now, so that `principal` shows whole with
// some room around it, and `junto` too when both fit.
void mostrar_juntos(QWidget* principal, QWidget* junto) {
  QScrollArea* area = scroll_que_contiene(principal);
  if (area == nullptr || area->widget() == nullptr || !principal->isVisible()) return;
  QWidget* hoja = area->widget();
  const int margen = estilo::rem(0.75);
  const int alto = area->viewport()->height();
  const auto en_la_hoja = [hoja](QWidget* w) { return QRect(w->mapTo(hoja, QPoint(0, 0)), w->size()); };
  QRect r = en_la_hoja(principal);
  if (junto != nullptr && junto != principal && junto->isVisible() && hoja->isAncestorOf(junto)) {
    const QRect ambos = r.united(en_la_hoja(junto));
    if (ambos.height() + 2 * margen <= alto) r = ambos;
  }
  QScrollBar* barra = area->verticalScrollBar();
  // The page's top left corner is at minus the scroll bar's value.
  const int arriba = r.top() - margen;
  const int abajo = r.bottom() + 1 + margen;
  int valor = barra->value();
  if (abajo - arriba > alto || arriba < valor) {
    valor = arriba;  // taller than the view: its top, where typing starts
  } else if (abajo > valor + alto) {
    valor = abajo - alto;
  }
  barra->setValue(valor);
}

// Runs `hecho` once the refresh asked for has run, and what that refresh queued in turn.
template <class F>
void despues_del_refresco(QObject* contexto, F hecho) {
  QTimer::singleShot(0, contexto, [contexto, hecho] { QTimer::singleShot(0, contexto, hecho); });
}

}  // namespace

void traer_a_la_vista(QWidget* principal, QWidget* junto, DarFoco dar) {
  QWidget* contexto = principal != nullptr ? principal : junto;
  if (contexto == nullptr) return;
  despues_del_refresco(contexto, [p = QPointer<QWidget>(principal), j = QPointer<QWidget>(junto), dar] {
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* objetivo = p;
    if (objetivo == nullptr) {
      if (j == nullptr) return;
      // The focus when it is on the banner's page; the banner alone when it is not.
      QWidget* foco = QApplication::focusWidget();
      QScrollArea* area = scroll_que_contiene(j);
      objetivo = foco != nullptr && foco->isVisible() && area != nullptr && area->isAncestorOf(foco) ? foco : j.data();
    }
    if (!objetivo->isVisible()) return;
    if (dar != DarFoco::No) {
      objetivo->setFocus(Qt::OtherFocusReason);
      if (auto* campo = qobject_cast<QLineEdit*>(objetivo); campo && dar == DarFoco::Seleccionando) campo->selectAll();
    }
    mostrar_juntos(objetivo, j);
  });
}

void devolver_foco(QWidget* raiz, const QString& id, QPoint donde) {
  QTimer::singleShot(0, raiz, [raiz, id, donde] {
    if (QWidget* foco = QApplication::focusWidget(); foco && foco->isVisible()) return;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* w = enfocable_por_id(raiz, id);
    if (w == nullptr) w = parada_mas_cercana(raiz, donde);
    if (w == nullptr) return;
    w->setFocus(Qt::OtherFocusReason);
    mostrar_juntos(w, nullptr);
  });
}

namespace {

// The list's row that holds `w`, and the smallest named part of it that does (a payment's row
// in a debt's card), or the row itself.
struct LugarEnLista {
  QWidget* fila = nullptr;
  QWidget* unidad = nullptr;
};

LugarEnLista lugar_en(const ListaDeFilas* lista, QWidget* w) {
  LugarEnLista l;
  for (QWidget* p = w->parentWidget(); p != nullptr && p != lista; p = p->parentWidget()) {
    if (p->parentWidget() == lista) l.fila = p;
    if (l.unidad == nullptr && (!p->objectName().isEmpty() || p->parentWidget() == lista)) l.unidad = p;
  }
  return l;
}

// What makes two controls "the same" in different rows: their ids up to the record ("borrar"
// of "borrar-Gasto(12)"), and the shape of the named part that holds them ("fila-pago-").
QString forma(const QString& id) { return id.section(QLatin1Char('-'), 0, 0); }
QString forma_de_unidad(const QWidget* unidad) {
  QString nombre = unidad->objectName();
  nombre.remove(QRegularExpression(QStringLiteral("[0-9]")));
  return nombre;
}

}  // namespace

void seguir_foco_al_borrar() {
  QWidget* foco = QApplication::focusWidget();
  ListaDeFilas* lista = nullptr;
  for (QWidget* p = foco ? foco->parentWidget() : nullptr; p != nullptr && lista == nullptr; p = p->parentWidget()) {
    lista = qobject_cast<ListaDeFilas*>(p);
  }
  if (lista == nullptr || foco->objectName().isEmpty()) return;
  const std::size_t i = lista->indice_de(foco);
  if (i >= lista->cuantas()) return;
  // Its neighbours built, to be named now.
  if (i > 0) lista->construir_fila(i - 1);
  lista->construir_fila(i + 1);
  const LugarEnLista suyo = lugar_en(lista, foco);
  const bool dentro_de_fila = suyo.unidad != suyo.fila;
  std::vector<QWidget*> iguales;
  std::vector<QWidget*> paradas;
  for (std::size_t j = 0; j < lista->cuantas(); ++j) {
    if (QWidget* f = lista->fila(j)) std::ranges::copy(paradas_de(f), std::back_inserter(paradas));
  }
  for (QWidget* w : paradas) {
    if (forma(w->objectName()) != forma(foco->objectName())) continue;
    const LugarEnLista otro = lugar_en(lista, w);
    if (otro.unidad == nullptr || forma_de_unidad(otro.unidad) != forma_de_unidad(suyo.unidad)) continue;
    if ((otro.unidad != otro.fila) != dentro_de_fila || (dentro_de_fila && otro.fila != suyo.fila)) continue;
    iguales.push_back(w);
  }
  const auto k = std::find(iguales.begin(), iguales.end(), foco);
  if (k == iguales.end()) return;
  QStringList candidatos;
  if (k + 1 != iguales.end()) candidatos << (*(k + 1))->objectName();
  if (k != iguales.begin()) candidatos << (*(k - 1))->objectName();
  const QPoint donde = foco->mapToGlobal(foco->rect().center());
  QWidget* pagina = lista->parentWidget();
  // After the refresh that the delete is about to ask for, which drops the row and the focus with it.
  despues_del_refresco(lista, [lista, pagina, candidatos, donde] {
    if (QWidget* f = QApplication::focusWidget(); f && f->isVisible()) return;  // the delete was refused
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* w = nullptr;
    for (const QString& id : candidatos) {
      w = enfocable_por_id(lista, id);
      if (w == nullptr && lista->mostrar_elemento(id)) w = enfocable_por_id(lista, id);
      if (w != nullptr) break;
    }
    if (w == nullptr) w = parada_mas_cercana(lista, donde);
    if (w == nullptr && pagina != nullptr) w = parada_mas_cercana(pagina, donde);
    if (w == nullptr) return;
    w->setFocus(Qt::OtherFocusReason);
    mostrar_juntos(w, nullptr);
  });
}

void devolver_foco_al_cerrar(QWidget* form, QWidget* raiz, const QString& id) {
  QWidget* foco = QApplication::focusWidget();
  if (foco != nullptr && !form->isAncestorOf(foco)) return;
  if (foco != nullptr) foco->clearFocus();
  devolver_foco(raiz, id, form->mapToGlobal(QPoint(0, 0)));
}

QWidget* enfocable_por_id(QWidget* raiz, const QString& id) {
  for (QWidget* w : raiz->findChildren<QWidget*>(id)) {
    if (se_puede_enfocar(w)) return w;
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
