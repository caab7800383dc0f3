#pragma once
// The outline icons: SVG text on a 24 × 24 view box, stroked in the current colour.

#include <QPixmap>

#include "ui/piezas/estilo.hpp"

namespace tarvelo::iconos {

extern const char* const anotar;     // plus sign
extern const char* const resumen;    // bars on axes
extern const char* const plata;      // wallet
extern const char* const deudas;     // calendar
extern const char* const ajustes;    // three sliders
extern const char* const acerca;     // information circle
extern const char* const basura;     // trash can
extern const char* const lapiz;      // pencil
extern const char* const izquierda;  // chevron left
extern const char* const derecha;    // chevron right
extern const char* const carrito;    // shopping cart
extern const char* const pin;        // map pin

// What a screen reader calls a button that shows only this icon ("Borrar" for the trash can).
QString nombre(const char* icono);

// The icon drawn `lado` pixels square in `color`; the same request is drawn once.
QPixmap pintar(const char* icono, int lado, estilo::Rgb color);

}  // namespace tarvelo::iconos
