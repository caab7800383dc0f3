#pragma once
// Widgets kept apart from the page's layout, for what changes often or costs much to lay out.

#include <QFrame>

#include "ui/piezas/flujo.hpp"

namespace tarvelo {

// A widget that lays out what it holds by itself and remembers its height for each width.
// A change inside re-lays out the page only when the height then differs; and laying out the
// page again (the scroll area asks at two widths, with and without its bar) does not
// measure again, which for a long list means re-shaping every wrapped label in it. A frame,
// so that a row can carry a card's look.
class AltoRecordado : public QFrame {
 public:
  explicit AltoRecordado(QWidget* padre = nullptr);
  QSize sizeHint() const override;  // the width comes from the column it sits in
  QSize minimumSizeHint() const override { return sizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int ancho) const override;

 protected:
  // The height that what it holds needs at that width, and placing it in the current size.
  virtual int medir(int ancho) const = 0;
  virtual void colocar() = 0;
  // After a change that the holder makes itself.
  void medir_de_nuevo();
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  AltosPorAncho altos_;
};

// Holds one widget: a caption whose text follows typing.
class Aislado : public AltoRecordado {
 public:
  explicit Aislado(QWidget* hijo, QWidget* padre = nullptr);

 protected:
  int medir(int ancho) const override;
  void colocar() override;

 private:
  QWidget* hijo_;
};

}  // namespace tarvelo
