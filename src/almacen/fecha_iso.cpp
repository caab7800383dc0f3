/*
 * Writes and reads ISO dates and date-times by hand. The writers lay digits into a caller's buffer
 * and return the new end. Each reader runs one `Lector` over the text field by field and stops at
 * the first mismatch. Each reader ends with `terminar`, so text after a valid date is refused, and
 * the kept reason becomes the `Rechazo`.
 */
#include "almacen/fecha_iso.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tarvelo {

namespace {

// At least `ancho` digits, zeros in front.
char* poner_cifras(char* p, std::uint64_t v, int ancho) {
  // 24 bytes hold the 20 digits of the largest 64-bit value; v = 7 with ancho 2 gives "07", and v
  // = 12345 with ancho 4 keeps all five digits.
  char buf[24];
  const char* fin = std::to_chars(buf, buf + sizeof buf, v).ptr;
  for (auto n = fin - buf; n < ancho; ++n) *p++ = '0';
  for (const char* c = buf; c != fin; ++c) *p++ = *c;
  return p;
}

constexpr const char* fuera_de_rango = "input is out of range";
constexpr const char* muy_corto = "premature end of input";
constexpr const char* sobra = "trailing input";
constexpr const char* invalido = "input contains invalid characters";

// Reads the text left to right; `fallo` keeps the first reason.
class Lector {
 public:
  explicit Lector(std::string_view t) : t_(t) {}

  bool fin() const { return i_ == t_.size(); }
  const char* fallo() const { return fallo_; }

  // Always false, so a step can end with `return fallar(...)`; a later reason never replaces the
  // first.
  bool fallar(const char* razon) {
    if (!fallo_) fallo_ = razon;
    return false;
  }

  bool literal(char c) {
    if (fin()) return fallar(muy_corto);
    if (t_[i_] != c) return fallar(invalido);
    ++i_;
    return true;
  }

  // Exactly `n` digits.
  bool cifras(int n, unsigned& v) {
    v = 0;
    for (int k = 0; k < n; ++k) {
      if (fin()) return fallar(muy_corto);
      const char c = t_[i_];
      if (c < '0' || c > '9') return fallar(invalido);
      v = v * 10 + static_cast<unsigned>(c - '0');
      ++i_;
    }
    return true;
  }

  bool fecha(Fecha& f) {
    long anio = 0;
    // Only a signed year may run past four digits: an unsigned "20250-01-01" stops after "2025",
    // and the '-' check meets '0', giving "input contains invalid characters".
    if (!fin() && (t_[i_] == '+' || t_[i_] == '-')) {
      const bool negativo = t_[i_] == '-';
      ++i_;
      unsigned v = 0;
      if (!cifras(4, v)) return false;
      anio = v;
      // A signed year may have more digits; the calendar ends long before they overflow.
      while (!fin() && t_[i_] >= '0' && t_[i_] <= '9') {
        if (anio <= 1'000'000) anio = anio * 10 + (t_[i_] - '0');
        ++i_;
      }
      if (negativo) anio = -anio;
    } else {
      unsigned v = 0;
      if (!cifras(4, v)) return false;
      anio = v;
    }
    unsigned mes = 0, dia = 0;
    if (!literal('-') || !cifras(2, mes) || !literal('-') || !cifras(2, dia)) return false;
    // The year is checked before the date is built, so "+100000-01-01" lies outside
    // std::chrono::year and gives "input is out of range".
    if (anio < static_cast<int>(std::chrono::year::min()) || anio > static_cast<int>(std::chrono::year::max())) {
      return fallar(fuera_de_rango);
    }
    f = Fecha{std::chrono::year{static_cast<int>(anio)}, std::chrono::month{mes}, std::chrono::day{dia}};
    // `ok()` refuses days the month lacks: "2025-02-30" parses field by field but gives "input is
    // out of range".
    return f.ok() || fallar(fuera_de_rango);
  }

  bool hora(std::uint32_t& segundo, std::uint32_t& nanos) {
    unsigned h = 0, m = 0, s = 0;
    if (!cifras(2, h) || !literal(':') || !cifras(2, m) || !literal(':') || !cifras(2, s)) return false;
    nanos = 0;
    if (!fin() && t_[i_] == '.') {
      ++i_;
      int n = 0;
      for (; !fin() && t_[i_] >= '0' && t_[i_] <= '9'; ++i_, ++n) {
        // Every fraction digit is consumed but only the first nine are kept; ".5" leaves n = 1 and
        // nanos = 5, and the padding loop below makes that 500000000.
        if (n < 9) nanos = nanos * 10 + static_cast<std::uint32_t>(t_[i_] - '0');
      }
      // A dot with no digit after it: at the end of the text the input is short, otherwise a wrong
      // character follows.
      if (n == 0) return fallar(fin() ? muy_corto : invalido);
      for (; n < 9; ++n) nanos *= 10;
    }
    // Ranges are checked only after the whole time is read, so "24:00:00" is out of range rather
    // than invalid.
    if (h > 23 || m > 59 || s > 59) return fallar(fuera_de_rango);
    segundo = h * 3600 + m * 60 + s;
    return true;
  }

  bool terminar() { return fin() || fallar(sobra); }

 private:
  std::string_view t_;
  std::size_t i_ = 0;
  const char* fallo_ = nullptr;
};

}  // namespace

char* escribir_fecha_iso(char* p, Fecha f) {
  const int anio = static_cast<int>(f.year());
  // A sign appears only outside 0 to 9999: year -1 is written "-0001" and year 10000 "+10000".
  if (anio < 0 || anio > 9999) *p++ = anio < 0 ? '-' : '+';
  p = poner_cifras(p, static_cast<std::uint64_t>(anio < 0 ? -static_cast<long>(anio) : anio), 4);
  *p++ = '-';
  p = poner_cifras(p, static_cast<unsigned>(f.month()), 2);
  *p++ = '-';
  return poner_cifras(p, static_cast<unsigned>(f.day()), 2);
}

char* escribir_fecha_hora_iso(char* p, FechaHora f) {
  p = escribir_fecha_iso(p, f.fecha);
  *p++ = 'T';
  p = poner_cifras(p, f.segundo / 3600 % 100, 2);
  *p++ = ':';
  p = poner_cifras(p, f.segundo / 60 % 60, 2);
  *p++ = ':';
  p = poner_cifras(p, f.segundo % 60, 2);
  if (f.nanos == 0) return p;
  *p++ = '.';
  // The fraction takes the shortest of 3, 6 or 9 digits that loses nothing: 500000000 gives
  // ".500", 1500000 gives ".001500" and 123 gives ".000000123".
  const std::uint32_t nanos = f.nanos % 1'000'000'000;
  if (nanos % 1'000'000 == 0) return poner_cifras(p, nanos / 1'000'000, 3);
  if (nanos % 1'000 == 0) return poner_cifras(p, nanos / 1'000, 6);
  return poner_cifras(p, nanos, 9);
}

void escribir_fecha_iso(std::string& salida, Fecha f) {
  char buf[largo_maximo_iso];
  salida.append(buf, escribir_fecha_iso(buf, f));
}

Resultado<Fecha> leer_fecha_iso(std::string_view texto) {
  Lector l(texto);
  Fecha f{};
  if (l.fecha(f) && l.terminar()) return f;
  return Rechazo{l.fallo()};
}

Resultado<FechaHora> leer_fecha_hora_iso(std::string_view texto) {
  Lector l(texto);
  FechaHora f{};
  if (l.fecha(f.fecha) && l.literal('T') && l.hora(f.segundo, f.nanos) && l.terminar()) return f;
  return Rechazo{l.fallo()};
}

}  // namespace tarvelo
