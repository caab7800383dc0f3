#pragma once
// Dates and date-times as the data document writes them: "2025-12-16" and
// "2025-12-16T14:30:00", with ".500" (or 6 or 9 digits) when there is a fraction of a second.

#include <string>
#include <string_view>

#include "base/resultado.hpp"
#include "base/tipos.hpp"

namespace tarvelo {

// Write at `destino` and return the end; never more than `largo_maximo_iso` bytes.
// Years outside 0 to 9999 get their sign and at least four digits: "+10000", "-0001".
inline constexpr std::size_t largo_maximo_iso = 40;
char* escribir_fecha_iso(char* destino, Fecha f);
char* escribir_fecha_hora_iso(char* destino, FechaHora f);
// The same, appended to a string.
void escribir_fecha_iso(std::string& salida, Fecha f);

// The same forms, the seconds required, a fraction optional (digits past the ninth are
// dropped). A refusal gives the reason: "input is out of range", "premature end of input",
// "trailing input", "input contains invalid characters".
Resultado<Fecha> leer_fecha_iso(std::string_view texto);
Resultado<FechaHora> leer_fecha_hora_iso(std::string_view texto);

}  // namespace tarvelo
