#pragma once
// The application's look and identity, and the one main window's place on the screen.

#include <functional>

#include <QIcon>
#include <QRect>
#include <QWidget>

#include "ui/shell/en_paralelo.hpp"

class QApplication;

namespace tarvelo {

inline constexpr QSize tamano_inicial{920, 680};
inline constexpr QSize tamano_minimo{760, 520};

// Dark theme, the application's names and identifier; closing the last window quits.
void preparar_aplicacion(QApplication& app);

// The icon decoded from the embedded logo; null when it cannot be decoded.
QIcon cargar_icono();

// 920 × 680 centred on `pantalla`, never larger than it; at the origin when none is known.
QRect lugar_inicial(const QRect& pantalla);

// 760 × 520, or less where `pantalla` is smaller (a small screen, or a large scale factor):
// a window never has to open larger than the screen.
QSize minimo_en(const QRect& pantalla);

// Title, icon, minimum size and the initial place on the primary screen.
void preparar_ventana(QWidget& ventana);

// The whole program: the application (the command line is not read: Qt gets the program's
// name alone), the window on the data, shown, and the event loop until it closes.
// `antes_de_mostrar` runs on the window just before it is shown. The book is opened and the
// logo decoded on threads from `lanzar`, or on this one when it gives none.
int correr_programa(const std::function<void(QWidget&)>& antes_de_mostrar = {}, const Lanzador& lanzar = lanzar_hilo);

}  // namespace tarvelo
