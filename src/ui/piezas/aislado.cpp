/*
 * Holders that measure what they hold by themselves: heightForWidth goes through altos_, which
 * calls medir for a width. medir_de_nuevo forgets the stored heights, measures again and asks the
 * page's layout for a new pass only when the height at the current width differs, then places the
 * content. Aislado measures its single child and stretches it over its whole rect.
 */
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

Aislado::Aislado(QWidget* hijo, QWidget* padre) : AltoRecordado(padre), hijo_(hijo) { hijo_->setParent(this); }

int Aislado::medir(int ancho) const {
  // A child without height-for-width, or one that answers -1, falls back to the height of its size
  // hint.
  const int alto = hijo_->hasHeightForWidth() ? hijo_->heightForWidth(ancho) : -1;
  return alto >= 0 ? alto : hijo_->sizeHint().height();
}

void Aislado::colocar() { hijo_->setGeometry(rect()); }

}  // namespace tarvelo
