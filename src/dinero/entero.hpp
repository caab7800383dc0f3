#pragma once
// Whole numbers as typed in the forms: installment counts and their captions.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/resultado.hpp"

namespace tarvelo {

// A count as typed (already trimmed): empty gives `defecto`; otherwise an optional "+" and
// ASCII digits up to 4294967295, anything else gives `mensaje`.
Resultado<std::uint32_t> leer_entero(std::string_view escrito, std::uint32_t defecto, std::string_view mensaje);

// A signed 64-bit number as typed (already trimmed): an optional "+" or "-" and ASCII
// digits; none for anything else, the empty text included.
std::optional<std::int64_t> leer_entero_con_signo(std::string_view escrito);

}  // namespace tarvelo
