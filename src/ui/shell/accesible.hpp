#pragma once
// How the window reads to screen readers where Qt's own accessibility needs help.

#include <QAccessible>

class QWidget;

namespace tarvelo {

// Installs, once for the program, the accessible interfaces of our own choosing:
// - a styled box (any `QFrame` that is not one of Qt's own widgets: cards, sections, input
//   boxes, the sidebar) reads as a grouping: Qt reads a plain frame with the role of a
//   top-level window, and a screen reader then takes it for an inactive window and stays
//   silent as the focus moves inside it;
// - a scroll area answers a request for a child past its count with none: Qt 6.4's own
//   hands out whatever lies past the end of its list, and a screen reader that read the
//   count before a page switch hid the scroll bar asks for just that one.
void instalar_accesibilidad();

// Gives `w` that role for screen readers; a label keeps its text as its name. Call it before
// anything asks for the widget's accessible interface (that is, as it is built).
void dar_rol(QWidget* w, QAccessible::Role rol);

// Tells screen readers that `w`, shown, has something new to say (an alert event). Qt's AT-SPI
// bridge drops alert events: there a notification is spoken when it appears, so the caller
// shows `w` afresh as well.
void anunciar(QWidget* w);

}  // namespace tarvelo
