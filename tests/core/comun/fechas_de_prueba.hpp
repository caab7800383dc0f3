#pragma once
// Fixed dates for tests: no test reads the clock.

#include <chrono>
#include <cstdint>

#include "base/tipos.hpp"

namespace tarvelo {

constexpr Fecha dia(int y, unsigned m, unsigned d) {
  return Fecha{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

constexpr FechaHora momento(Fecha f, unsigned h = 0, unsigned min = 0) {
  return FechaHora{f, static_cast<std::uint32_t>(h * 3600 + min * 60), 0};
}

// A Tuesday.
inline constexpr Fecha HOY_PRUEBA = dia(2025, 12, 16);

// The moment the tests stand at: that Tuesday, 10:30.
inline constexpr FechaHora FECHA_PRUEBA = momento(HOY_PRUEBA, 10, 30);

}  // namespace tarvelo
