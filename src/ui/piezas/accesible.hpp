#pragma once
// How the window reads to screen readers where Qt's own accessibility needs help.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace tarvelo {

// Installs, once per application object, every accessible interface of our own choosing:
// - a list of rows (`ListaDeFilas`) reads as a list of all its rows, built or not;
// - a chooser reads as a group of radio buttons, and its chips and options as those buttons;
// - the sidebar reads as a list of pages whose current page is selected and checked;
// - a styled box (any `QFrame` that is not one of Qt's own widgets: cards, sections, input
//   boxes) reads as a grouping: Qt reads a plain frame with the role of a top-level window,
//   and a screen reader then takes it for an inactive window and stays silent as the focus
//   moves inside it;
// - a scroll area answers a request for a child past its count with none: Qt 6.4's own
//   hands out whatever lies past the end of its list, and a screen reader that read the
//   count before a page switch hid the scroll bar asks for just that one.
// Every widget of ours that needs one calls it as it is built; it costs a comparison after
// the first call.
void instalar_accesibilidad();

// Gives `w` that role for screen readers; a label keeps its text as its name. Call it before
// anything asks for the widget's accessible interface (that is, as it is built).
void dar_rol(QWidget* w, QAccessible::Role rol);

// Tells screen readers that `w`, shown, has something new to say (an alert event). Qt's AT-SPI
// bridge drops alert events: there a notification is spoken when it appears, so the caller
// shows `w` afresh as well.
void anunciar(QWidget* w);

// Has screen readers speak `texto` now, from `desde`'s window, without showing anything: a
// notification that nobody sees appears afresh with that text. For a change the focused
// control cannot tell by itself (a page switched, a figure replaced).
void decir(QWidget* desde, const QString& texto);

// A button of ours with a role of its own (an option, a page of the sidebar): named by its
// text, pressed (or toggled) as a click does, with Space.
class BotonAccesible : public QAccessibleWidget {
 public:
  BotonAccesible(QWidget* w, QAccessible::Role rol) : QAccessibleWidget(w, rol) {}
  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& accion) override;
  QStringList keyBindingsForAction(const QString& accion) const override;

 protected:
  QAbstractButton* boton() const { return static_cast<QAbstractButton*>(widget()); }
};

// The parts of `instalar_accesibilidad`, each beside what it serves: they answer for the
// classes they know and return null for every other.
QAccessibleInterface* fabrica_de_listas(const QString& clase, QObject* objeto);
QAccessibleInterface* fabrica_de_opciones(const QString& clase, QObject* objeto);

}  // namespace tarvelo
