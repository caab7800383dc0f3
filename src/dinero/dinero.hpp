#pragma once
// Amounts as the user reads and types them: $1.234,56.

#include <string>
#include <string_view>

#include "base/resultado.hpp"
#include "base/tipos.hpp"

namespace tarvelo {

// The largest amount a user may type: $1.000.000.000.000.
inline constexpr Monto monto_maximo = 100'000'000'000'000;

std::string formatear_monto(Monto v);
std::string monto_para_campo(Monto v);
Resultado<Monto> leer_monto(std::string_view escrito);

std::string monto_no_entendido(std::string_view escrito);
std::string monto_demasiado_grande();

}  // namespace tarvelo
