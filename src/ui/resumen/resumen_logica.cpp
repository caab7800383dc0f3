/*
 * Computes the summary's figures without widgets: a period and step count become a date range,
 * purchases are filtered into it, and its label and comparison text are formatted. Each day's
 * amount becomes a bar height, colour and captions, scaled against the period's largest day.
 * escala_del_grafico gives that scale once, then columna_del_dia uses it for each day.
 */
#include "ui/resumen/resumen_logica.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "dinero/dinero.hpp"

namespace tarvelo {

std::optional<Rango> rango_del_periodo(Periodo periodo, std::uint32_t atras, Fecha hoy) {
  if (periodo == Periodo::Mes) {
    const std::optional<Fecha> dia = restar_meses(hoy, atras);
    if (!dia) return std::nullopt;
    return rango_del_mes(*dia);
  }
  // Weeks step back 7 days each, counted in 64 bits so that 7 × atras cannot overflow; a date off
  // the calendar gives no range.
  const std::int64_t dias = std::int64_t{7} * atras;
  const std::chrono::sys_days dia = std::chrono::sys_days{hoy} - std::chrono::days{dias};
  const Fecha f{dia};
  if (!f.ok()) return std::nullopt;
  return rango_de_la_semana(f);
}

std::vector<const Gasto*> gastos_del_periodo(const Registros<Gasto>& gastos, Fecha desde, Fecha hasta) {
  std::vector<const Gasto*> del_periodo;
  for (const Gasto& g : gastos) {
    if (g.fecha.fecha >= desde && g.fecha.fecha <= hasta) del_periodo.push_back(&g);
  }
  return del_periodo;
}

std::string etiqueta_del_periodo(Periodo periodo, const Rango& rango) {
  if (periodo == Periodo::Mes) {
    return fmt::format("{} {}", nombre_del_mes(static_cast<unsigned>(rango.desde.month())),
                       static_cast<int>(rango.desde.year()));
  }
  return fmt::format("{} – {}", fecha_corta(rango.desde), fecha_corta(rango.hasta));
}

std::string texto_de_comparacion(Periodo periodo, Monto actual, Monto anterior) {
  if (anterior == 0) return {};
  const char* antes = periodo == Periodo::Semana ? "la semana anterior" : "el mes anterior";
  const Monto diferencia = restar(actual, anterior);
  if (diferencia == 0) return fmt::format("Igual que {}", antes);
  if (diferencia > 0) return fmt::format("{} más que {}", formatear_monto(diferencia), antes);
  return fmt::format("{} menos que {}", formatear_monto(negar(diferencia)), antes);
}

Monto escala_del_grafico(const std::vector<std::pair<Fecha, Monto>>& dias) {
  // Starting at 1 keeps the division in columna_del_dia off zero when every day is 0 or negative.
  Monto escala = 1;
  for (const auto& [dia, monto] : dias) escala = std::max(escala, monto);
  return escala;
}

ColumnaDelDia columna_del_dia(Periodo periodo, Fecha dia, Monto monto, Monto escala, Fecha hoy) {
  ColumnaDelDia c;
  if (monto != 0) {
    // For example, $500 against a scale of $1000 gives 0.5 × 90 = 45 px; any nonzero day gets at
    // least 4 px, and a zero day keeps the 2 px default.
    const float alto = static_cast<float>(monto) / static_cast<float>(escala) * float{alto_maximo_de_barra};
    // A negative day (a hand-edited document) gets the smallest bar, never a negative height.
    c.alto = std::max(4, static_cast<int>(std::lround(std::clamp(alto, 0.0F, float{alto_maximo_de_barra}))));
    c.color = dia == hoy ? color_barra_hoy : color_barra;
  }
  if (periodo == Periodo::Semana) {
    c.monto = monto > 0 ? formatear_monto(monto) : " ";
    c.rotulo = fecha_corta(dia);
  } else {
    const unsigned d = static_cast<unsigned>(dia.day());
    // A month's captions show only day 1 and multiples of 5; every other day gets one space.
    c.rotulo = d == 1 || d % 5 == 0 ? std::to_string(d) : " ";
  }
  return c;
}

}  // namespace tarvelo
