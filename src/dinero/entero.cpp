#include "dinero/entero.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace tarvelo {

namespace {

struct Cifras {
  bool negativo = false;
  std::uint64_t valor = 0;
};

// The one reading behind both: an optional single sign, then one or more ASCII digits and
// nothing else; none as well when the digits pass 2^64 - 1.
std::optional<Cifras> leer_cifras(std::string_view escrito) {
  Cifras c;
  if (!escrito.empty() && (escrito.front() == '+' || escrito.front() == '-')) {
    c.negativo = escrito.front() == '-';
    escrito.remove_prefix(1);
  }
  if (escrito.empty() || !std::all_of(escrito.begin(), escrito.end(), [](char x) { return x >= '0' && x <= '9'; }))
    return std::nullopt;
  const char* fin = escrito.data() + escrito.size();
  const auto [donde, error] = std::from_chars(escrito.data(), fin, c.valor);
  if (error != std::errc{} || donde != fin) return std::nullopt;
  return c;
}

}  // namespace

Resultado<std::uint32_t> leer_entero(std::string_view escrito, std::uint32_t defecto, std::string_view mensaje) {
  if (escrito.empty()) return defecto;
  const std::optional<Cifras> c = leer_cifras(escrito);
  if (!c || c->negativo || c->valor > std::numeric_limits<std::uint32_t>::max()) return Rechazo{std::string(mensaje)};
  return static_cast<std::uint32_t>(c->valor);
}

std::optional<std::int64_t> leer_entero_con_signo(std::string_view escrito) {
  const std::optional<Cifras> c = leer_cifras(escrito);
  constexpr auto tope = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!c || c->valor > tope + (c->negativo ? 1 : 0)) return std::nullopt;
  // Modular conversion: the magnitude of the smallest value, negated, is that value.
  return c->negativo ? static_cast<std::int64_t>(0 - c->valor) : static_cast<std::int64_t>(c->valor);
}

}  // namespace tarvelo
