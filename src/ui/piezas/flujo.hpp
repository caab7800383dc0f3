#pragma once
// Widgets in lines that wrap: the chips of a chooser, the pills of a purchase row, the
// people line. A widget wider than a line is given the line's width and the height it asks
// for there, so a long name or amount wraps inside its pill instead of being cut.

#include <array>
#include <cstddef>
#include <utility>

#include <QLayout>
#include <QList>
#include <QRect>
#include <QWidget>

namespace tarvelo {

// The heights measured for the last `N` widths: a scroll area asks at its width with and
// without its scroll bar, in turns, so one width would be measured again at every layout.
template <std::size_t N>
class AltosPorAnchoDe {
 public:
  template <class Medir>
  int alto(int ancho, Medir medir) const {
    for (const auto& [a, h] : medidos_) {
      if (a == ancho) return h;
    }
    const int h = medir(ancho);
    medidos_[siguiente_] = {ancho, h};
    siguiente_ = (siguiente_ + 1) % medidos_.size();
    return h;
  }
  void olvidar() { medidos_.fill({-1, 0}); }

 private:
  mutable std::array<std::pair<int, int>, N> medidos_ = [] {
    std::array<std::pair<int, int>, N> vacios;
    vacios.fill({-1, 0});
    return vacios;
  }();
  mutable std::size_t siguiente_ = 0;
};
using AltosPorAncho = AltosPorAnchoDe<3>;

// Places the visible `widgets` from the top of `r`, `espacio` apart in both directions,
// each line centred or to the left; only measures when `mover` is false. Returns the height taken.
int acomodar_en_renglones(const QList<QWidget*>& widgets, const QRect& r, int espacio, bool centrado, bool mover);

// A layout of such lines, to the left or centred; it measures each width once until a
// widget changes.
class FilaQueSeParte : public QLayout {
 public:
  FilaQueSeParte(QWidget* padre, int espacio, bool centrado = false);
  ~FilaQueSeParte() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override { return items_.value(i); }
  QLayoutItem* takeAt(int i) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int ancho) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& r) override;
  void invalidate() override;

 private:
  QList<QWidget*> widgets() const;
  QList<QLayoutItem*> items_;
  int espacio_;
  bool centrado_;
  AltosPorAncho altos_;
};

}  // namespace tarvelo
