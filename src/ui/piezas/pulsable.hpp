#pragma once
// The one clickable element: a frame whose look comes from the window's stylesheet
// (its "clase" property) and that reports a left click released over it.

#include <QFrame>
#include <QLabel>

namespace tarvelo {

class Pulsable : public QFrame {
  Q_OBJECT
 public:
  Pulsable(const QString& id, const char* clase, QWidget* padre = nullptr);

  // The text it shows, when it shows one.
  QLabel* rotulo = nullptr;
  QString texto() const { return rotulo ? rotulo->text() : QString(); }

  void poner_elegido(bool elegido);
  bool elegido() const { return property("elegido").toBool(); }

 signals:
  void pulsado();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool apretado_ = false;
};

// Sets a style property and restyles the widget and what it holds, only when it changed.
void poner_estado(QWidget* w, const char* propiedad, const QVariant& valor);

}  // namespace tarvelo
