#pragma once
// The one clickable element: Qt's button, its look from the window's stylesheet (its
// "clase" property). Being Qt's button it takes the Tab focus, Space and Enter press it, and
// the accessibility layer reads it as a button with a name (and, for chips and options, a
// checked state) without code of ours.

#include <QAbstractButton>
#include <QLabel>

namespace tarvelo {

class Pulsable : public QAbstractButton {
  Q_OBJECT
 public:
  // Chips and options ("chip", "opcion") are checkable: their checked state follows
  // `poner_elegido`, never a click.
  Pulsable(const QString& id, const char* clase, QWidget* padre = nullptr);

  // The text it shows, when it shows one.
  QLabel* rotulo = nullptr;
  QString texto() const { return rotulo ? rotulo->text() : QString(); }

  void poner_elegido(bool elegido);
  bool elegido() const { return property("elegido").toBool(); }

  // What a screen reader calls a button that shows no text (an icon button).
  void poner_nombre(const QString& nombre);
  // Brings the name the accessibility layer reads in line with what the button shows: the
  // label when it is shown, else the name given. It follows label changes by itself.
  void nombrar();

  // Whether the second press of a double-click counts as a click of its own. Off: a
  // double-click on an action must not run it twice, nor arm and confirm a delete at once.
  // Arrows that step through periods may turn it on.
  void poner_repetible(bool repetible) { repetible_ = repetible; }

 signals:
  void pulsado();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void nextCheckState() override {}  // the chooser's caller decides what is selected

 private:
  QString nombre_;
  bool repetible_ = false;
};

// Whether the last press came from the keyboard rather than the mouse: the focus mark shows then.
bool foco_con_teclado();

// Sets a style property and restyles the widget and what it holds, only when it changed.
void poner_estado(QWidget* w, const char* propiedad, const QVariant& valor);

}  // namespace tarvelo
