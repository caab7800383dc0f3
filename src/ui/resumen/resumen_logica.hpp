#pragma once
// What "Resumen" computes without touching a widget: the period's range and label, the
// comparison with the period before, the purchases listed and the chart's bars.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fechas/fechas.hpp"
#include "modelo/libro.hpp"
#include "ui/piezas/colores.hpp"
#include "ui/shell/estado.hpp"

namespace tarvelo {

inline constexpr estilo::Rgb color_barra_vacia = estilo::gris_linea;
inline constexpr estilo::Rgb color_barra_hoy = estilo::ambar;
inline constexpr estilo::Rgb color_barra = estilo::violeta;
inline constexpr int alto_maximo_de_barra = 90;
inline constexpr int ancho_maximo_de_barra = 34;

// The first and last day of the week or month `atras` periods before the one of `hoy`.
// A month is today minus `atras` calendar months, its day clamped; a week, today minus 7 × `atras`
// days. None only when that lies outside the calendar.
std::optional<Rango> rango_del_periodo(Periodo periodo, std::uint32_t atras, Fecha hoy);

// The purchases dated from `desde` to `hasta`, both included, in book order.
std::vector<const Gasto*> gastos_del_periodo(const Registros<Gasto>& gastos, Fecha desde, Fecha hasta);

// "lun 15/12 – dom 21/12" for a week, "diciembre 2025" for a month.
std::string etiqueta_del_periodo(Periodo periodo, const Rango& rango);

// "Igual que…", "$500 más que…", "$500 menos que…" the week or month before; empty when
// nothing was spent then.
std::string texto_de_comparacion(Periodo periodo, Monto actual, Monto anterior);

// The chart's scale: the largest day, at least 1.
Monto escala_del_grafico(const std::vector<std::pair<Fecha, Monto>>& dias);

// One column of the chart as drawn.
struct ColumnaDelDia {
  int alto = 2;                      // px
  estilo::Rgb color = color_barra_vacia;
  std::string monto;                 // above the bar, weeks only: the amount, or one space for 0
  std::string rotulo;                // under the bar: the short date, or the day number every five days
  friend bool operator==(const ColumnaDelDia&, const ColumnaDelDia&) = default;
};
ColumnaDelDia columna_del_dia(Periodo periodo, Fecha dia, Monto monto, Monto escala, Fecha hoy);

}  // namespace tarvelo
