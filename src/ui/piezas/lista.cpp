#include "ui/piezas/lista.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/piezas/accesible.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

namespace {

int alto_real(QWidget* w, int ancho) {
  const int h = w->hasHeightForWidth() ? w->heightForWidth(ancho) : -1;
  return h >= 0 ? h : w->sizeHint().height();
}

}  // namespace

ListaDeFilas::ListaDeFilas(int hueco, QWidget* padre) : QWidget(padre), hueco_(hueco) {
  QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
  p.setHeightForWidth(true);
  setSizePolicy(p);
  setFocusPolicy(Qt::NoFocus);
  instalar_accesibilidad();
}

ListaDeFilas::~ListaDeFilas() { olvidar_suplentes(*this); }

std::size_t ListaDeFilas::construidas() const {
  return static_cast<std::size_t>(std::count_if(entradas_.begin(), entradas_.end(), [](const Entrada& e) { return e.w; }));
}

void ListaDeFilas::mostrar(FilasDeLista& filas) {
  filas_ = &filas;
  acomodando_ = true;
  // Only built rows are compared. A hand-edited document may repeat a key: every built row is tracked.
  std::unordered_multimap<std::uint64_t, QWidget*> antes;
  for (Entrada& e : entradas_) {
    if (e.w) antes.emplace(e.clave, e.w);
  }
  std::vector<Entrada> ahora(filas.cuantas());
  for (std::size_t i = 0; i < ahora.size(); ++i) {
    Entrada& e = ahora[i];
    e.clave = filas.clave(i);
    if (antes.empty()) continue;
    const auto [desde, hasta] = antes.equal_range(e.clave);
    const auto it = std::find_if(desde, hasta, [&](const auto& par) { return filas.igual(i, par.second); });
    if (it != hasta) {
      e.w = it->second;
      antes.erase(it);
    }
  }
  for (auto& [clave, w] : antes) {
    Entrada e;
    e.w = w;
    soltar(e);
  }
  entradas_ = std::move(ahora);
  // Keep the children in row order: screen readers and the layouts' Tab order follow it.
  for (Entrada& e : entradas_) {
    if (e.w) e.w->raise();
  }
  olvidar_suplentes(*this);
  setFocusPolicy(entradas_.empty() ? Qt::NoFocus : Qt::TabFocus);
  acomodando_ = false;
  ancho_medido_ = -1;
  altos_.olvidar();
  updateGeometry();
  acomodar();
  encadenar_luego();
  if (QAccessible::isActive()) {
    QAccessibleEvent cambio(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&cambio);
  }
}

int ListaDeFilas::heightForWidth(int ancho) const {
  if (filas_ == nullptr || entradas_.empty()) return 0;
  return altos_.alto(ancho, [this](int a) {
    if (a == ancho_medido_) return entradas_.back().y + entradas_.back().alto;
    int total = 0;
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
      const Entrada& e = entradas_[i];
      total += (e.w ? alto_real(e.w, a) : filas_->alto(i, a)) + hueco_;
    }
    return total - hueco_;
  });
}

void ListaDeFilas::recalcular() {
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    Entrada& e = entradas_[i];
    e.alto = e.w ? alto_real(e.w, width()) : filas_->alto(i, width());
  }
  ancho_medido_ = width();
  posiciones();
}

void ListaDeFilas::posiciones() {
  const int antes = entradas_.empty() ? 0 : entradas_.back().y + entradas_.back().alto;
  int y = 0;
  for (Entrada& e : entradas_) {
    e.y = y;
    y += e.alto + hueco_;
  }
  const int ahora = entradas_.empty() ? 0 : entradas_.back().y + entradas_.back().alto;
  if (ahora != antes || ahora != height()) {
    altos_.olvidar();
    updateGeometry();
  }
}

QRect ListaDeFilas::lugar(std::size_t i) const {
  const Entrada& e = entradas_[i];
  return {0, e.y, width(), e.alto};
}

QString ListaDeFilas::nombre_de_fila(std::size_t i) const { return filas_ ? filas_->nombre(i) : QString(); }

std::size_t ListaDeFilas::indice_de(const QWidget* w) const {
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    if (entradas_[i].w && (entradas_[i].w == w || entradas_[i].w->isAncestorOf(w))) return i;
  }
  return entradas_.size();
}

QScrollArea* ListaDeFilas::area() {
  if (!area_) {
    area_ = scroll_que_contiene(this);
    if (area_) {
      visor_ = area_->viewport();
      visor_->installEventFilter(this);
      connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { acomodar(true); });
    }
  }
  return area_;
}

QWidget* ListaDeFilas::construir_fila(std::size_t i) {
  if (filas_ == nullptr || i >= entradas_.size()) return nullptr;
  Entrada& e = entradas_[i];
  if (e.w) return e.w;
  QWidget* w = hacer_fila(i);
  if (w == nullptr) return nullptr;
  if (width() > 0) {
    const int real = alto_real(w, width());
    if (real != e.alto) {
      e.alto = real;
      posiciones();
    }
    for (const Entrada& otra : entradas_) {
      if (otra.w) otra.w->setGeometry(0, otra.y, width(), otra.alto);
    }
  }
  w->show();
  encadenar();
  return w;
}

void preparar_muestra(QWidget* lista, QWidget* muestra) {
  muestra->setParent(lista);
  muestra->hide();
  muestra->ensurePolished();
}

QWidget* ListaDeFilas::hacer_fila(std::size_t i) {
  QWidget* w = filas_->construir(i);
  if (w == nullptr) return nullptr;
  w->setParent(this);
  w->ensurePolished();  // the stylesheet's fonts before it is measured
  // In row order among the children.
  for (std::size_t j = i + 1; j < entradas_.size(); ++j) {
    if (entradas_[j].w) {
      w->stackUnder(entradas_[j].w);
      break;
    }
  }
  entradas_[i].w = w;
  olvidar_suplente(*this, i);
  return w;
}

ListaDeFilas::Vista ListaDeFilas::vista() {
  if (QScrollArea* a = area()) return {mapFrom(a->viewport(), QPoint(0, 0)).y(), a->viewport()->height()};
  return {0, height()};
}

void ListaDeFilas::acomodar(bool margen) {
  if (acomodando_ || filas_ == nullptr || width() <= 0 || !isVisible()) return;
  acomodando_ = true;
  if (ancho_medido_ != width()) recalcular();
  const Vista v = vista();
  // Built in view, or from half a view above it to half a view below on a scroll step; kept
  // from three views above to three below, so that a short scroll back neither builds nor drops.
  const int antes = margen ? v.alto / 2 : 0;
  bool cambio = false;
  int crecio_arriba = 0;
  for (int pasada = 0; pasada < 3; ++pasada) {
    cambio = construir_cerca(v.arriba - antes, v.arriba + v.alto + antes) || cambio;
    // A row measured anew moves the rows below it: what is near is looked for again.
    if (!medir(v.arriba, crecio_arriba)) break;
    posiciones();
  }
  cambio = soltar_lejos(v.arriba - 3 * v.alto, v.arriba + 4 * v.alto) || cambio;
  colocar();
  if (cambio) {
    for (Entrada& e : entradas_) {
      if (e.w) e.w->raise();
    }
    encadenar();
  }
  acomodando_ = false;
  corregir_la_vista(crecio_arriba);
}

bool ListaDeFilas::construir_cerca(int desde, int hasta) {
  bool alguna = false;
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    const Entrada& e = entradas_[i];
    const bool cerca = e.y < hasta && e.y + e.alto > desde;
    if (!e.w && (cerca || filas_->siempre(i)) && hacer_fila(i) != nullptr) alguna = true;
  }
  return alguna;
}

bool ListaDeFilas::medir(int arriba, int& crecio_arriba) {
  bool movida = false;
  for (Entrada& e : entradas_) {
    if (!e.w) continue;
    const int real = alto_real(e.w, width());
    if (real == e.alto) continue;
    // A row above the view that turns out taller or shorter moves what is seen.
    if (e.y + e.alto <= arriba) crecio_arriba += real - e.alto;
    e.alto = real;
    movida = true;
  }
  return movida;
}

bool ListaDeFilas::soltar_lejos(int desde, int hasta) {
  QWidget* foco = QApplication::focusWidget();
  bool alguna = false;
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    Entrada& e = entradas_[i];
    if (!e.w) continue;
    const bool lejos = e.y >= hasta || e.y + e.alto <= desde;
    const bool con_foco = foco && (e.w == foco || e.w->isAncestorOf(foco));
    if (lejos && !con_foco && !filas_->siempre(i)) {
      soltar(e);
      alguna = true;
    }
  }
  return alguna;
}

void ListaDeFilas::colocar() {
  for (const Entrada& e : entradas_) {
    if (!e.w) continue;
    e.w->setGeometry(0, e.y, width(), e.alto);
    if (e.w->isHidden()) e.w->show();
  }
}

void ListaDeFilas::corregir_la_vista(int crecio_arriba) {
  correccion_ += crecio_arriba;
  if (correccion_ == 0 || !area()) return;
  QScrollBar* barra = area()->verticalScrollBar();
  const int quiere = barra->value() + correccion_;
  correccion_ = 0;
  barra->setValue(quiere);
  correccion_ = quiere - barra->value();  // the rest once the page has its new height
}

void ListaDeFilas::soltar(Entrada& e) {
  QWidget* w = std::exchange(e.w, nullptr);
  if (filas_) filas_->soltando(w);
  ocultar_sin_mover_la_vista(w);
  w->deleteLater();  // it may hold the button whose click is being handled
}

bool ListaDeFilas::eventFilter(QObject* o, QEvent* e) {
  if (o == visor_) {
    if (e->type() == QEvent::Resize) acomodar();
    return false;
  }
  if (e->type() == QEvent::FocusIn && !moviendo_ && static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason) {
    // Shift+Tab from below: the window's chain holds only the rows built, so it met the last
    // built row, which need not be the list's last. (Tab from above meets the list itself,
    // which comes before its rows in the chain: focusInEvent.)
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!entradas_.empty()) entrar(entradas_.size() - 1, false, Qt::BacktabFocusReason);
        },
        Qt::QueuedConnection);
  }
  return false;
}

bool ListaDeFilas::mostrar_elemento(const QString& id) {
  if (filas_ == nullptr) return false;
  for (std::size_t i = 0; i < entradas_.size(); ++i) {
    if (!filas_->contiene(i, id)) continue;
    if (QScrollArea* a = area(); a && a->widget()) {
      // The page at its present height first: a list just filled has not been laid out yet.
      if (QLayout* l = a->widget()->layout()) l->activate();
      QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      const QRect r = lugar(i);
      const QPoint centro = mapTo(a->widget(), r.center());
      a->ensureVisible(centro.x(), centro.y(), 0, r.height() / 2 + 1);
    }
    acomodar();
    return construir_fila(i) != nullptr;
  }
  return false;
}

bool ListaDeFilas::event(QEvent* e) {
  // A built row changed size (an armed delete button, the payment form): measure again.
  if (e->type() == QEvent::LayoutRequest) {
    if (!acomodando_ && ancho_medido_ > 0) {
      altos_.olvidar();
      ancho_medido_ = -1;
      acomodar();
    }
    return true;
  }
  if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) {
    ancho_medido_ = -1;
    altos_.olvidar();
  }
  return QWidget::event(e);
}

void ListaDeFilas::resizeEvent(QResizeEvent*) {
  if (correccion_ != 0 && area()) {
    QScrollBar* barra = area()->verticalScrollBar();
    const int quiere = barra->value() + std::exchange(correccion_, 0);
    barra->setValue(quiere);
  }
  acomodar();
}

void ListaDeFilas::showEvent(QShowEvent*) { acomodar(); }

}  // namespace tarvelo
