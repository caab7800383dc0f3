#pragma once
// The scalar types every layer shares: amounts, identifiers, dates.

#include <chrono>
#include <compare>
#include <cstdint>

namespace tarvelo {

// Cents. Sums wrap like plain 64-bit integers: add through `sumar`, never with `+`.
using Monto = std::int64_t;
using Id = std::uint64_t;

// Signed overflow is undefined in C++, so money is added in unsigned arithmetic.
constexpr Monto sumar(Monto a, Monto b) {
  return static_cast<Monto>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr Monto restar(Monto a, Monto b) {
  return static_cast<Monto>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr Monto multiplicar(Monto a, Monto b) {
  return static_cast<Monto>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr Monto negar(Monto a) { return restar(0, a); }

// A calendar date without time or zone.
using Fecha = std::chrono::year_month_day;

constexpr Fecha dias_despues(Fecha f, int dias) {
  return Fecha{std::chrono::sys_days{f} + std::chrono::days{dias}};
}
// Whole days from `desde` to `hasta` (negative when `hasta` comes first).
constexpr int dias_entre(Fecha desde, Fecha hasta) {
  return static_cast<int>((std::chrono::sys_days{hasta} - std::chrono::sys_days{desde}).count());
}

// A local date and time without zone. Ordered by date, then second, then sub-second.
struct FechaHora {
  Fecha fecha{};
  std::uint32_t segundo = 0;   // of the day, 0 to 86399
  std::uint32_t nanos = 0;     // sub-second part

  friend constexpr auto operator<=>(const FechaHora&, const FechaHora&) = default;
  friend constexpr bool operator==(const FechaHora&, const FechaHora&) = default;
};

}  // namespace tarvelo
