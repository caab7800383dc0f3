#pragma once
// A label of one line that cuts its text with "…" instead of growing.

#include <QLabel>

namespace tarvelo {

// One line of text, cut with "…" to the width it gets.
class LineaRecortada : public QLabel {
 public:
  explicit LineaRecortada(const QString& texto, const char* clase);
  // The last `caracteres` of the text are never cut: what is cut is what comes before them.
  void guardar_cola(int caracteres) { cola_ = caracteres; }
  QSize minimumSizeHint() const override;
  // The text as drawn at the current width; when cut, the whole text is the tooltip.
  QString visible() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int cola_ = 0;
};

}  // namespace tarvelo
