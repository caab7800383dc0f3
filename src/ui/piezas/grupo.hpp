#pragma once
// A chooser as keyboard and screen-reader users know it from the desktop: one Tab stop (the
// chosen option, or the first when none is), the arrow keys choose the next or the previous
// option as a click does, and it reads as a group of radio buttons named by its caption.

#include <vector>

#include <QFrame>
#include <QPointer>

#include "ui/piezas/pulsable.hpp"

namespace tarvelo {

class GrupoDeOpciones : public QFrame {
  Q_OBJECT
 public:
  // `nombre`: what a screen reader calls the group, its caption on screen.
  explicit GrupoDeOpciones(const QString& nombre = {}, QWidget* padre = nullptr);

  // Adds an option after the others, into the layout when there is one.
  void agregar(Pulsable* opcion);
  // Forgets every option; the caller drops the widgets.
  void vaciar();
  std::vector<Pulsable*> opciones() const;
  // Gives the Tab stop to the chosen option, or to the first shown when none is chosen.
  void elegir_parada();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void mover(Pulsable* desde, int paso);
  std::vector<QPointer<Pulsable>> opciones_;
};

}  // namespace tarvelo
