#pragma once
// The window's colours, as plain values: what the pages work out without a widget names its
// colours from here too.

#include <cstdint>

#include "modelo/libro.hpp"

namespace tarvelo::estilo {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb negro = 0x000000;          // the window's background
inline constexpr Rgb blanco = 0xFFFFFF;         // selected text
inline constexpr Rgb texto = 0xEDEDED;
inline constexpr Rgb claro = 0xF2F2F2;          // selected and main elements
inline constexpr Rgb claro_hover = blanco;
inline constexpr Rgb sobre_claro = 0x0A0A0A;    // text on a light fill
inline constexpr Rgb gris_leyenda = 0x8A8A8A;   // captions, and what belongs to no one
inline constexpr Rgb gris_icono = 0x9A9A9A;
inline constexpr Rgb gris_barra = 0xB0B0B0;     // the sidebar's icons
inline constexpr Rgb gris_linea = 0x262626;     // thin rules, an empty day's bar, borders of chips and boxes
inline constexpr Rgb rojo = 0xFF8C97;           // load error, bad amount, negative, overdue, armed delete
inline constexpr Rgb ambar = 0xF5B942;          // due soon, borrowed, owed, today
inline constexpr Rgb verde = 0x6EE7A8;          // money in, paid off
inline constexpr Rgb violeta = 0xB084F5;        // the chart's bars
inline constexpr Rgb rosa_ella = 0xF472B6;
inline constexpr Rgb azul_yo = 0x4CB8FF;

// Fills, from the darkest.
inline constexpr Rgb fondo_campo_icono = 0x050505;
inline constexpr Rgb fondo_campo = 0x090909;    // inputs
inline constexpr Rgb fondo_seccion = 0x111111;  // cards
inline constexpr Rgb fondo_barra = 0x141414;    // the sidebar, pills
inline constexpr Rgb fondo_boton = 0x191919;    // secondary buttons, chips, boxes of options
inline constexpr Rgb hover_nav = 0x202020;
inline constexpr Rgb hover_boton = 0x242424;    // icon buttons, options, chips
inline constexpr Rgb hover_secundario = gris_linea;
inline constexpr Rgb seleccion = 0x3A3A3A;      // selected text's background

// Borders and rules.
inline constexpr Rgb borde_barra = 0x1E1E1E;
inline constexpr Rgb borde_seccion = 0x222222;
inline constexpr Rgb borde_campo = 0x2C2C2C;    // inputs, secondary buttons, the scroll bar's handle

// Greys of text on dark fills.
inline constexpr Rgb gris_sugerencia = 0x6A6A6A;  // an empty input's hint
inline constexpr Rgb gris_nav = 0x8E8E8E;         // the sidebar's captions
inline constexpr Rgb gris_opcion = 0xB8B8B8;      // options; the icon field's border
inline constexpr Rgb gris_chip = 0xCFCFCF;
inline constexpr Rgb gris_boton = 0xD4D4D4;       // secondary buttons

// The armed delete button.
inline constexpr Rgb fondo_armado = 0x241013;
inline constexpr Rgb borde_armado = 0x7F2630;

// Notices: what went well, and what went wrong.
inline constexpr Rgb fondo_aviso_info = 0x161F0E;
inline constexpr Rgb borde_aviso_info = 0x344D1D;
inline constexpr Rgb texto_aviso_info = 0xA8E76E;
inline constexpr Rgb fondo_aviso_error = 0x131024;
inline constexpr Rgb borde_aviso_error = 0x28205C;
inline constexpr Rgb texto_aviso_error = 0x978CFF;

}  // namespace tarvelo::estilo

namespace tarvelo {

// The colour of what belongs to each partner: their dots, pills and figures.
constexpr estilo::Rgb color_de_persona(Persona p) { return p == Persona::Ella ? estilo::rosa_ella : estilo::azul_yo; }
// An account's owner's colour; grey for an account the book no longer holds.
constexpr estilo::Rgb color_de_cuenta(const Cuenta* c) { return c ? color_de_persona(c->dueno) : estilo::gris_leyenda; }

}  // namespace tarvelo
