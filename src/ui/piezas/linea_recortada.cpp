/*
 * A single-line label that paints its own text instead of relying on QLabel. visible works out the
 * cut text, optionally keeping a tail intact. paintEvent draws that text and puts the full text in
 * the tooltip only when something was cut.
 */
#include "ui/piezas/linea_recortada.hpp"

#include <QPainter>

namespace tarvelo {

LineaRecortada::LineaRecortada(const QString& texto, const char* clase) : QLabel(texto) {
  setTextFormat(Qt::PlainText);
  setProperty("clase", clase);
  // Together with a minimum width of 0, this lets layouts shrink the label to any width.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize LineaRecortada::minimumSizeHint() const { return {0, sizeHint().height()}; }

QString LineaRecortada::visible() const {
  const QFontMetrics m = fontMetrics();
  const int ancho = contentsRect().width();
  const QString todo = text();
  if (m.horizontalAdvance(todo) <= ancho) return todo;
  const QString cola = todo.right(cola_);
  const int resto = ancho - m.horizontalAdvance(cola);
  // Falls back to plain end-elision when the tail length is out of range or leaves less room than
  // "M…".
  if (cola_ <= 0 || cola_ >= todo.size() || resto < m.horizontalAdvance(QStringLiteral("M…"))) {
    return m.elidedText(todo, Qt::ElideRight, ancho);
  }
  // With cola_ 4 and "Cuenta 1234" too wide, "1234" is kept and the head is cut to fit the
  // remaining width.
  return m.elidedText(todo.left(todo.size() - cola_), Qt::ElideRight, resto) + cola;
}

void LineaRecortada::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  const QString visto = visible();
  // A screen reader reads the label's whole text; the mouse gets it in the tooltip.
  const QString ayuda = visto == text() ? QString() : text();
  // Setting the tooltip only on change avoids redundant updates from every paint.
  if (toolTip() != ayuda) setToolTip(ayuda);
  p.drawText(contentsRect(), static_cast<int>(alignment()), visto);
}

}  // namespace tarvelo
