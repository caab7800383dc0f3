#pragma once
// A row that wraps its items onto further lines when they do not fit (chips of a chooser).

#include <QLayout>
#include <QList>

namespace tarvelo {

class FilaQueSeParte : public QLayout {
 public:
  FilaQueSeParte(QWidget* padre, int espacio);
  ~FilaQueSeParte() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override { return items_.value(i); }
  QLayoutItem* takeAt(int i) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int ancho) const override { return acomodar(QRect(0, 0, ancho, 0), false); }
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect& r) override;

 private:
  int acomodar(const QRect& r, bool mover) const;  // the height it takes
  QList<QLayoutItem*> items_;
  int espacio_;
};

}  // namespace tarvelo
