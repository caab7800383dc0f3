#pragma once
// The window's colours, as plain values: what the pages work out without a widget names its
// colours from here too.

#include <cstdint>

#include "modelo/libro.hpp"

namespace tarvelo::estilo {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb negro = 0x000000;
inline constexpr Rgb texto = 0xEDEDED;
inline constexpr Rgb claro = 0xF2F2F2;          // selected and main elements
inline constexpr Rgb claro_hover = 0xFFFFFF;
inline constexpr Rgb sobre_claro = 0x0A0A0A;    // text on a light fill
inline constexpr Rgb gris_leyenda = 0x8A8A8A;   // captions, and what belongs to no one
inline constexpr Rgb gris_icono = 0x9A9A9A;
inline constexpr Rgb gris_barra = 0xB0B0B0;     // the sidebar's icons
inline constexpr Rgb gris_linea = 0x262626;     // thin rules, an empty day's bar
inline constexpr Rgb rojo = 0xFF8C97;           // load error, bad amount, negative, overdue, armed delete
inline constexpr Rgb ambar = 0xF5B942;          // due soon, borrowed, owed, today
inline constexpr Rgb verde = 0x6EE7A8;          // money in, paid off
inline constexpr Rgb violeta = 0xB084F5;        // the chart's bars
inline constexpr Rgb rosa_ella = 0xF472B6;
inline constexpr Rgb azul_yo = 0x4CB8FF;

}  // namespace tarvelo::estilo

namespace tarvelo {

// The colour of what belongs to each partner: their dots, pills and figures.
constexpr estilo::Rgb color_de_persona(Persona p) { return p == Persona::Ella ? estilo::rosa_ella : estilo::azul_yo; }
// An account's owner's colour; grey for an account the book no longer holds.
constexpr estilo::Rgb color_de_cuenta(const Cuenta* c) { return c ? color_de_persona(c->dueno) : estilo::gris_leyenda; }

}  // namespace tarvelo
