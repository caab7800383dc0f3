#pragma once
// The look of the window: every colour and size in one place (1 rem = 16 px).

#include <QColor>
#include <QFont>
#include <QString>

#include "ui/piezas/colores.hpp"

namespace tarvelo::estilo {

// A length in rem as whole pixels.
constexpr int rem(double r) { return static_cast<int>(r * 16.0 + 0.5); }

QString css(Rgb c);                             // "#RRGGBB"
inline QColor color(Rgb c) { return QColor(css(c)); }

// The family for amounts, icon fields and segmented options.
QFont fuente_monto();

// The stylesheet of the whole window; widgets pick their rule with the "clase" property.
QString hoja();

// The name of a text colour, for the "tono" property the sheet colours text by; null for a
// colour that is not one of the text colours.
const char* tono_de(Rgb c);

}  // namespace tarvelo::estilo
