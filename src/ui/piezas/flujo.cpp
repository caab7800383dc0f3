/*
 * Lays widgets out in lines that wrap. acomodar_en_renglones packs each visible widget into the
 * current line until the next one would overflow, then either only measures or also sets each
 * geometry. FilaQueSeParte is a QLayout built on it that owns its items. Its heightForWidth
 * measures without moving and caches heights by width; any change to the items clears that cache
 * through invalidate.
 */
#include "ui/piezas/flujo.hpp"

#include <algorithm>
#include <vector>

#include "ui/piezas/piezas.hpp"

namespace tarvelo {

namespace {

// The width a widget takes on one line. A word-wrapped label asks for a narrower width than
// its line (Qt's guess of a pleasant paragraph), so a pill's is measured from its text.
int ancho_natural(QWidget* w) {
  auto* p = qobject_cast<Pildora*>(w);
  if (p == nullptr || !p->rotulo->wordWrap()) return w->sizeHint().width();
  // A pill's hint grows by however much its text's one-line advance exceeds the label's own hint,
  // and never shrinks.
  const int linea = p->rotulo->fontMetrics().horizontalAdvance(p->rotulo->text()) + 2;  // 2: rounding
  return p->sizeHint().width() + std::max(0, linea - p->rotulo->sizeHint().width());
}

QSize tamano_en(QWidget* w, int ancho_linea) {
  // A widget wider than the line gets the line's width and the height it asks for at that width;
  // for example, a 300 px pill in a 200 px line becomes 200 px wide and taller.
  const int ancho = std::max(0, std::min(ancho_natural(w), ancho_linea));
  const int alto = w->hasHeightForWidth() ? w->heightForWidth(ancho) : w->sizeHint().height();
  return {ancho, alto};
}

}  // namespace

int acomodar_en_renglones(const QList<QWidget*>& widgets, const QRect& r, int espacio, bool centrado, bool mover) {
  int y = r.y();
  std::vector<std::pair<QWidget*, QSize>> linea;
  auto cerrar_linea = [&](int ancho_ocupado) {
    int alto = 0;
    for (const auto& [w, s] : linea) alto = std::max(alto, s.height());
    if (mover) {
      // With `centrado`, the line starts half the free width in: 200 px used in a 300 px line
      // starts 50 px from the left.
      int x = r.x() + (centrado ? std::max(0, (r.width() - ancho_ocupado) / 2) : 0);
      for (const auto& [w, s] : linea) {
        // Each widget is centred vertically within the height of the line's tallest widget.
        w->setGeometry(QRect(QPoint(x, y + (alto - s.height()) / 2), s));
        x += s.width() + espacio;
      }
    }
    y += alto + espacio;
    linea.clear();
  };
  int x = 0;
  for (QWidget* w : widgets) {
    if (w->isHidden()) continue;
    const QSize s = tamano_en(w, r.width());
    // A break happens only when the line already holds a widget, so one wider than the line still
    // takes a line to itself.
    if (!linea.empty() && x + espacio + s.width() > r.width()) {
      cerrar_linea(x);
      x = 0;
    }
    x += (linea.empty() ? 0 : espacio) + s.width();
    linea.emplace_back(w, s);
  }
  if (!linea.empty()) cerrar_linea(x);
  // Removes the gap added after the last line; with no visible widget `y` never moved and the
  // height is 0.
  return y == r.y() ? 0 : y - espacio - r.y();
}

FilaQueSeParte::FilaQueSeParte(QWidget* padre, int espacio, bool centrado)
    : QLayout(padre), espacio_(espacio), centrado_(centrado) {
  setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items, so each is taken out and deleted here.
FilaQueSeParte::~FilaQueSeParte() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FilaQueSeParte::addItem(QLayoutItem* item) {
  items_.append(item);
  invalidate();
}

QLayoutItem* FilaQueSeParte::takeAt(int i) {
  if (i < 0 || i >= items_.size()) return nullptr;
  invalidate();
  return items_.takeAt(i);
}

QList<QWidget*> FilaQueSeParte::widgets() const {
  QList<QWidget*> ws;
  for (QLayoutItem* item : items_) {
    if (QWidget* w = item->widget()) ws.append(w);
  }
  return ws;
}

int FilaQueSeParte::heightForWidth(int ancho) const {
  return altos_.alto(ancho, [this](int a) { return acomodar_en_renglones(widgets(), QRect(0, 0, a, 0), espacio_, centrado_, false); });
}

QSize FilaQueSeParte::sizeHint() const {
  int ancho = 0;
  for (QWidget* w : widgets()) {
    if (!w->isHidden()) ancho += (ancho > 0 ? espacio_ : 0) + ancho_natural(w);
  }
  // The natural size is every visible widget on one line, `espacio_` apart, with the height that
  // width gives.
  return {ancho, heightForWidth(ancho)};
}

// Never narrower than its widest item, so that a chip is not cut.
QSize FilaQueSeParte::minimumSize() const {
  QSize s;
  for (const QLayoutItem* item : items_) s = s.expandedTo(item->minimumSize());
  return s;
}

void FilaQueSeParte::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  acomodar_en_renglones(widgets(), r, espacio_, centrado_, true);
}

// Clearing the cached heights first keeps heightForWidth from answering with heights measured for
// the old items.
void FilaQueSeParte::invalidate() {
  altos_.olvidar();
  QLayout::invalidate();
}

}  // namespace tarvelo
