#pragma once
// The look of the window: every colour and size in one place (1 rem = 16 px).

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QString>

namespace tarvelo::estilo {

// A length in rem as whole pixels.
constexpr int rem(double r) { return static_cast<int>(r * 16.0 + 0.5); }

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb negro = 0x000000;
inline constexpr Rgb texto = 0xEDEDED;
inline constexpr Rgb claro = 0xF2F2F2;          // selected and main elements
inline constexpr Rgb claro_hover = 0xFFFFFF;
inline constexpr Rgb sobre_claro = 0x0A0A0A;    // text on a light fill
inline constexpr Rgb gris_leyenda = 0x8A8A8A;
inline constexpr Rgb gris_icono = 0x9A9A9A;
inline constexpr Rgb rojo = 0xFF8C97;           // load error, bad amount, negative, overdue, armed delete
inline constexpr Rgb ambar = 0xF5B942;          // due soon, borrowed, owed, today
inline constexpr Rgb rosa_ella = 0xF472B6;
inline constexpr Rgb azul_yo = 0x4CB8FF;

QString css(Rgb c);                             // "#RRGGBB"
inline QColor color(Rgb c) { return QColor(css(c)); }

// The family for amounts, icon fields and segmented options.
QFont fuente_monto();

// The stylesheet of the whole window; widgets pick their rule with the "clase" property.
QString hoja();

}  // namespace tarvelo::estilo
