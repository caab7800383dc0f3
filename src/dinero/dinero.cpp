#include "dinero/dinero.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "texto/texto.hpp"

namespace tarvelo {

namespace {

bool solo_digitos(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A point followed by at most two bytes is the decimal mark ("1.5", "1.50", "12.k"),
// unless it ends the text and no suffix follows it ("12." is a typo, not twelve).
void punto_como_coma(std::string& s, bool con_sufijo) {
  if (s.find(',') != std::string::npos) return;
  const auto punto = s.find('.');
  if (punto == std::string::npos || s.find('.', punto + 1) != std::string::npos) return;
  const auto siguen = s.size() - punto - 1;
  if (siguen <= 2 && (siguen > 0 || con_sufijo)) s[punto] = ',';
}

// Joins "1.234.567" into "1234567"; nothing when a group is not of three digits
// (the first one of one to three).
std::optional<std::string> unir_miles(std::string_view entero) {
  auto punto = entero.find('.');
  if (punto == std::string_view::npos) return std::string(entero);
  if (punto == 0 || punto > 3) return std::nullopt;
  std::string unido(entero.substr(0, punto));
  while (punto != std::string_view::npos) {
    entero.remove_prefix(punto + 1);
    punto = entero.find('.');
    const auto grupo = entero.substr(0, punto);
    if (grupo.size() != 3) return std::nullopt;
    unido += grupo;
  }
  return unido;
}

// "-$92.233.720.368.547.758,08", the longest amount.
constexpr std::size_t largo_maximo_monto = 27;

// Writes "-$1.234,56" backwards so that it ends at `fin` and returns where it starts:
// the sign for a negative amount, the "$" when asked for, the units in groups of three
// and the cents after a comma unless they are zero.
char* escribir_monto(char* fin, Monto v, bool con_peso) {
  std::uint64_t unidades = v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const auto centavos = static_cast<unsigned>(unidades % 100);
  unidades /= 100;
  char* p = fin;
  if (centavos != 0) {
    *--p = static_cast<char>('0' + centavos % 10);
    *--p = static_cast<char>('0' + centavos / 10);
    *--p = ',';
  }
  for (int cifras = 0; cifras == 0 || unidades != 0; ++cifras) {
    if (cifras > 0 && cifras % 3 == 0) *--p = '.';
    *--p = static_cast<char>('0' + unidades % 10);
    unidades /= 10;
  }
  if (con_peso) *--p = '$';
  if (v < 0) *--p = '-';
  return p;
}

}  // namespace

std::string formatear_monto(Monto v) {
  char texto[largo_maximo_monto];
  char* fin = texto + sizeof texto;
  return {escribir_monto(fin, v, true), fin};
}

std::string monto_para_campo(Monto v) {
  if (v == 0) return {};
  char texto[largo_maximo_monto];
  char* fin = texto + sizeof texto;
  return {escribir_monto(fin, v, false), fin};
}

std::string monto_no_entendido(std::string_view escrito) {
  return fmt::format("No entiendo el monto «{}»", recortar(escrito));
}

std::string monto_demasiado_grande() { return "Ese monto es demasiado grande"; }

Resultado<Monto> leer_monto(std::string_view escrito) {
  const std::string t = recortar(escrito);
  std::string s = minusculas(t);
  std::erase_if(s, [](char c) { return c == ' ' || c == '$'; });
  if (s.empty()) return Monto{0};

  bool con_sufijo = false;
  for (const std::string_view sufijo : {"mil", "k"}) {
    if (s.ends_with(sufijo)) {
      s.resize(s.size() - sufijo.size());
      con_sufijo = true;
      break;
    }
  }
  const Monto multiplicador = con_sufijo ? 1000 : 1;

  punto_como_coma(s, con_sufijo);
  const auto coma = s.find(',');
  const std::string_view todo = s;
  const std::string_view entero = todo.substr(0, coma);
  const std::string_view fraccion = coma == std::string::npos ? std::string_view{} : todo.substr(coma + 1);

  const auto miles = unir_miles(entero);
  if (!miles) return Rechazo{fmt::format("{}. Para los centavos usá coma", monto_no_entendido(t))};
  const std::string& unido = *miles;
  if (unido.empty() || !solo_digitos(unido) || fraccion.size() > 2 || !solo_digitos(fraccion)) {
    return Rechazo{monto_no_entendido(t)};
  }

  Monto unidades = 0;
  const auto [fin, error] = std::from_chars(unido.data(), unido.data() + unido.size(), unidades);
  if (error != std::errc{} || fin != unido.data() + unido.size()) return Rechazo{monto_no_entendido(t)};

  Monto centavos = 0;
  for (std::size_t i = 0; i < 2; ++i) centavos = centavos * 10 + (i < fraccion.size() ? fraccion[i] - '0' : 0);

  Monto resultado = 0;
  if (__builtin_mul_overflow(unidades, Monto{100}, &resultado) ||
      __builtin_add_overflow(resultado, centavos, &resultado) ||
      __builtin_mul_overflow(resultado, multiplicador, &resultado) || resultado > monto_maximo) {
    return Rechazo{monto_demasiado_grande()};
  }
  return resultado;
}

}  // namespace tarvelo
