#include "ui/piezas/flujo.hpp"

#include <QWidget>

namespace tarvelo {

FilaQueSeParte::FilaQueSeParte(QWidget* padre, int espacio) : QLayout(padre), espacio_(espacio) {
  setContentsMargins(0, 0, 0, 0);
}

FilaQueSeParte::~FilaQueSeParte() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FilaQueSeParte::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FilaQueSeParte::takeAt(int i) {
  return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr;
}

QSize FilaQueSeParte::minimumSize() const {
  QSize s;
  for (const QLayoutItem* item : items_) s = s.expandedTo(item->minimumSize());
  return s;
}

void FilaQueSeParte::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  acomodar(r, true);
}

int FilaQueSeParte::acomodar(const QRect& r, bool mover) const {
  int x = r.x();
  int y = r.y();
  int alto_linea = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint();
    if (x > r.x() && x + s.width() > r.right() + 1) {
      x = r.x();
      y += alto_linea + espacio_;
      alto_linea = 0;
    }
    if (mover) item->setGeometry(QRect(QPoint(x, y), s));
    x += s.width() + espacio_;
    alto_linea = std::max(alto_linea, s.height());
  }
  return y + alto_linea - r.y();
}

}  // namespace tarvelo
