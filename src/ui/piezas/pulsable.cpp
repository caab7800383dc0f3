#include "ui/piezas/pulsable.hpp"

#include <QMouseEvent>
#include <QStyle>

namespace tarvelo {

Pulsable::Pulsable(const QString& id, const char* clase, QWidget* padre) : QFrame(padre) {
  setObjectName(id);
  setProperty("clase", clase);
  setProperty("elegido", false);
  setAttribute(Qt::WA_Hover);
  setAttribute(Qt::WA_StyledBackground);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Pulsable::poner_elegido(bool elegido) { poner_estado(this, "elegido", elegido); }

void Pulsable::mousePressEvent(QMouseEvent* e) {
  apretado_ = e->button() == Qt::LeftButton;
  e->accept();
}

void Pulsable::mouseReleaseEvent(QMouseEvent* e) {
  const bool era = apretado_;
  apretado_ = false;
  e->accept();
  if (era && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit pulsado();
}

void poner_estado(QWidget* w, const char* propiedad, const QVariant& valor) {
  if (w->property(propiedad) == valor) return;
  w->setProperty(propiedad, valor);
  // Rules that select on the property also colour the labels inside.
  QStyle* s = w->style();
  s->unpolish(w);
  s->polish(w);
  for (QWidget* hijo : w->findChildren<QWidget*>()) {
    s->unpolish(hijo);
    s->polish(hijo);
  }
  w->update();
}

}  // namespace tarvelo
