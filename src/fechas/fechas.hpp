#pragma once
// Today, the current time, dates and times as typed, and how far away a due date is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/resultado.hpp"
#include "base/tipos.hpp"

namespace tarvelo {

enum class Urgencia : std::uint8_t { Vencida = 0, Cerca = 1, Lejos = 2 };

// The only two readers of the clock.
Fecha hoy();
FechaHora ahora();

// Empty text gives no date (not a refusal).
Resultado<std::optional<Fecha>> leer_fecha(std::string_view escrito, Fecha hoy);
Resultado<std::optional<Fecha>> leer_vencimiento(std::string_view escrito, Fecha hoy);
// Seconds since midnight, whole minutes; empty text gives no time.
Resultado<std::optional<std::uint32_t>> leer_hora(std::string_view escrito);

std::pair<std::string, Urgencia> texto_de_vencimiento(Fecha vence, Fecha hoy);

std::string fecha_corta(Fecha f);   // "mié 10/12"
std::string fecha_larga(Fecha f);   // "10/12/2025"
std::string nombre_del_mes(unsigned mes);  // 1 → "enero"

// `f` plus `meses` calendar months, the day clamped to the month's length; none when the
// year leaves the calendar's range.
std::optional<Fecha> sumar_meses(Fecha f, std::uint32_t meses);
// `f` minus `meses` calendar months, clamped the same way (31 March − 1 is 28 or 29 February).
std::optional<Fecha> restar_meses(Fecha f, std::uint32_t meses);

struct Rango {
  Fecha desde;
  Fecha hasta;
  friend bool operator==(const Rango&, const Rango&) = default;
};
Rango rango_del_mes(Fecha f);
Rango rango_de_la_semana(Fecha f);

}  // namespace tarvelo
