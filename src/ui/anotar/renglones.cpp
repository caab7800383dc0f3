/*
 * Flows widgets left to right into lines of a given width, wrapping when the next one would
 * overflow, and either only measures the height or also places each widget. RenglonesCentrados is
 * a QLayout that runs this with centred lines. It caches heights by width in `altos_` and drops
 * that cache whenever an item is added or taken, or the layout is invalidated.
 */
#include "ui/anotar/renglones.hpp"

#include <algorithm>

namespace tarvelo {

namespace {

// A widget wider than the line is squeezed to the line width and, if it has height-for-width, made
// as tall as it needs there, never shorter than it asks; e.g. 300x20 on a 200 line with
// heightForWidth(200)=40 gets 200x40.
QSize tamano_en(QWidget* w, int ancho_linea) {
  const QSize pide = w->sizeHint().expandedTo(w->minimumSizeHint());
  if (pide.width() <= ancho_linea) return pide;
  const int alto = w->hasHeightForWidth() ? w->heightForWidth(ancho_linea) : pide.height();
  return {std::max(ancho_linea, 0), std::max(alto, pide.height())};
}

}  // namespace

int acomodar_en_renglones(const QList<QWidget*>& widgets, const QRect& r, int espacio, bool centrado, bool mover) {
  int y = r.y();
  std::vector<std::pair<QWidget*, QSize>> linea;
  // A line is as tall as its tallest widget, each centred vertically in it; when centred, the line
  // starts half the unused width in, e.g. 100 used of 160 starts at x+30.
  auto cerrar_linea = [&](int ancho_ocupado) {
    int alto = 0;
    for (const auto& [w, s] : linea) alto = std::max(alto, s.height());
    if (mover) {
      int x = r.x() + (centrado ? std::max(0, (r.width() - ancho_ocupado) / 2) : 0);
      for (const auto& [w, s] : linea) {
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
    // A widget always goes onto an empty line, even one too narrow for it, so a wide widget still
    // gets its own line.
    if (!linea.empty() && x + espacio + s.width() > r.width()) {
      cerrar_linea(x);
      x = 0;
    }
    x += (linea.empty() ? 0 : espacio) + s.width();
    linea.emplace_back(w, s);
  }
  if (!linea.empty()) cerrar_linea(x);
  // Every closed line adds a trailing espacio, removed here, and no visible widget gives 0; e.g.
  // two lines of 20 with espacio 5 take y to r.y()+50 and return 45.
  return y == r.y() ? 0 : y - espacio - r.y();
}

RenglonesCentrados::RenglonesCentrados(QWidget* padre, int espacio) : QLayout(padre), espacio_(espacio) {
  setContentsMargins(0, 0, 0, 0);
}

RenglonesCentrados::~RenglonesCentrados() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void RenglonesCentrados::addItem(QLayoutItem* item) {
  items_.append(item);
  invalidate();
}

QLayoutItem* RenglonesCentrados::takeAt(int i) {
  if (i < 0 || i >= items_.size()) return nullptr;
  invalidate();
  return items_.takeAt(i);
}

QList<QWidget*> RenglonesCentrados::widgets() const {
  QList<QWidget*> ws;
  for (QLayoutItem* item : items_) {
    if (QWidget* w = item->widget()) ws.append(w);
  }
  return ws;
}

int RenglonesCentrados::heightForWidth(int ancho) const {
  return altos_.alto(ancho, [this](int a) { return acomodar_en_renglones(widgets(), QRect(0, 0, a, 0), espacio_, true, false); });
}

// The preferred width sets every visible widget side by side with espacio_ between them, and the
// height is measured at that width.
QSize RenglonesCentrados::sizeHint() const {
  int ancho = 0;
  for (QWidget* w : widgets()) {
    if (!w->isHidden()) ancho += (ancho > 0 ? espacio_ : 0) + w->sizeHint().width();
  }
  return {ancho, heightForWidth(ancho)};
}

void RenglonesCentrados::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  acomodar_en_renglones(widgets(), r, espacio_, true, true);
}

// The cached heights depend on the items, so they are dropped together with Qt's own layout cache.
void RenglonesCentrados::invalidate() {
  altos_.olvidar();
  QLayout::invalidate();
}

}  // namespace tarvelo
