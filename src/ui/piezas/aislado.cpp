#include "ui/piezas/aislado.hpp"

#include <QEvent>

namespace tarvelo {

AltoRecordado::AltoRecordado(QWidget* padre) : QFrame(padre) {
  QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
  p.setHeightForWidth(true);
  setSizePolicy(p);
}

int AltoRecordado::heightForWidth(int ancho) const {
  return altos_.alto(ancho, [this](int a) { return medir(a); });
}

QSize AltoRecordado::sizeHint() const { return {0, heightForWidth(width())}; }

void AltoRecordado::medir_de_nuevo() {
  altos_.olvidar();
  if (heightForWidth(width()) != height()) updateGeometry();
  colocar();
}

bool AltoRecordado::event(QEvent* e) {
  // What it holds changed size: it asks this holder, not the page's layout.
  if (e->type() == QEvent::LayoutRequest) {
    medir_de_nuevo();
    return true;
  }
  // Another look may mean other fonts, and other heights.
  if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) altos_.olvidar();
  return QFrame::event(e);
}

void AltoRecordado::resizeEvent(QResizeEvent*) { colocar(); }

PilaDeFilas::PilaDeFilas(int hueco, QWidget* padre) : AltoRecordado(padre), hueco_(hueco) {}

void PilaDeFilas::poner_filas(std::vector<QWidget*> filas) {
  filas_ = std::move(filas);
  for (QWidget* f : filas_) {
    if (f->parentWidget() != this) f->setParent(this);
    f->raise();
  }
  medir_de_nuevo();
  for (QWidget* f : filas_) f->show();
}

int PilaDeFilas::medir(int ancho) const {
  int alto = 0;
  for (QWidget* f : filas_) alto += f->heightForWidth(ancho) + hueco_;
  return filas_.empty() ? 0 : alto - hueco_;
}

void PilaDeFilas::colocar() {
  if (width() <= 0) return;  // not placed in its page yet
  int y = 0;
  for (QWidget* f : filas_) {
    const int alto = f->heightForWidth(width());
    f->setGeometry(0, y, width(), alto);
    y += alto + hueco_;
  }
}

Aislado::Aislado(QWidget* hijo, QWidget* padre) : AltoRecordado(padre), hijo_(hijo) { hijo_->setParent(this); }

int Aislado::medir(int ancho) const {
  const int alto = hijo_->hasHeightForWidth() ? hijo_->heightForWidth(ancho) : -1;
  return alto >= 0 ? alto : hijo_->sizeHint().height();
}

void Aislado::colocar() { hijo_->setGeometry(rect()); }

}  // namespace tarvelo
