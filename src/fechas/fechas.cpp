/*
 * Reads the clock, parses dates typed as day/month[/year] and times typed as hours:minutes, and
 * turns a due date into a caption with an urgency. Parsers trim their input and give an empty
 * optional for empty text, or a refusal that carries the message to show. Calendar arithmetic goes
 * through std::chrono: moving by months clamps the day, and the week and month ranges are built
 * from sys_days.
 */
#include "fechas/fechas.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "texto/texto.hpp"

namespace tarvelo {

namespace {

using namespace std::chrono;

std::tm tiempo_local() {
  const std::time_t ya = std::time(nullptr);
  std::tm local{};
  localtime_r(&ya, &local);
  return local;
}

Fecha fecha_de(const std::tm& t) {
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return Fecha{year{t.tm_year + 1900}, month{static_cast<unsigned>(t.tm_mon + 1)},
               day{static_cast<unsigned>(t.tm_mday)}};
}

// An unsigned 32-bit decimal number, optionally after one "+"; nothing else.
std::optional<std::uint32_t> leer_numero(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  // After the one allowed "+", a digit must come first, so "+" alone, "++3", "-3" and a leading
  // space are all refused.
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  std::uint32_t n = 0;
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // An overflowing value sets an error. Trailing text such as "3x" leaves `fin` short of the end,
  // so both cases give none.
  if (error != std::errc{} || fin != s.data() + s.size()) return std::nullopt;
  return n;
}

std::string fecha_no_entendida(std::string_view recortado) {
  return fmt::format("No entiendo la fecha «{}». Usá día/mes", recortado);
}

constexpr std::array<const char*, 7> dias_abreviados = {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};
constexpr std::array<const char*, 12> meses = {"enero",      "febrero", "marzo",     "abril",
                                               "mayo",       "junio",   "julio",     "agosto",
                                               "septiembre", "octubre", "noviembre", "diciembre"};

}  // namespace

Fecha hoy() { return fecha_de(tiempo_local()); }

FechaHora ahora() {
  const std::tm t = tiempo_local();
  // A leap second (tm_sec 60) stays within the day.
  const int segundo = std::min(t.tm_sec, 59);
  // Seconds since midnight: 14:30:05 gives 52205.
  return FechaHora{fecha_de(t), static_cast<std::uint32_t>(t.tm_hour * 3600 + t.tm_min * 60 + segundo), 0};
}

Resultado<std::optional<Fecha>> leer_fecha(std::string_view escrito, Fecha hoy) {
  const std::string t = recortar(escrito);
  if (t.empty()) return std::optional<Fecha>{};

  std::array<std::uint32_t, 3> numeros{};
  std::size_t cuantos = 0;
  std::string_view resto = t;
  for (;;) {
    // Each piece between "/" or "-" is trimmed before parsing, so "5 / 3" works. An empty piece,
    // as in "5//3", parses to none and is refused.
    const auto corte = resto.find_first_of("/-");
    const auto numero = leer_numero(recortar(resto.substr(0, corte)));
    // A fourth number is refused even when it parses: "1/2/3/4" fails on its last piece.
    if (!numero || cuantos == numeros.size()) return Rechazo{fecha_no_entendida(t)};
    numeros[cuantos++] = *numero;
    if (corte == std::string_view::npos) break;
    resto.remove_prefix(corte + 1);
  }

  const std::uint32_t d = numeros[0];
  // A missing month or year is taken from `hoy`. With `hoy` in March 2025, "5" gives 5 March 2025
  // and "5/4" gives 5 April 2025.
  const std::uint32_t m = cuantos >= 2 ? numeros[1] : static_cast<unsigned>(hoy.month());
  std::int64_t y = static_cast<int>(hoy.year());
  if (cuantos == 3) {
    y = numeros[2];
    // Years up to 99 are read as 2000 to 2099, so "5/3/24" is 2024. Any other year outside
    // 2000–2099, such as "150" or "1999", is refused.
    if (y <= 99) {
      y += 2000;
    } else if (y < 2000 || y > 2099) {
      return Rechazo{fecha_no_entendida(t)};
    }
  }
  // Checked before building the date: day and month hold only small values.
  if (d < 1 || d > 31 || m < 1 || m > 12) return Rechazo{fecha_no_entendida(t)};
  const Fecha f{year{static_cast<int>(y)}, month{m}, day{d}};
  // The 1–31 check cannot catch a day the month lacks: 31/4, or 29/2 outside a leap year, fail
  // here.
  if (!f.ok()) return Rechazo{fecha_no_entendida(t)};
  return std::optional<Fecha>{f};
}

Resultado<std::optional<Fecha>> leer_vencimiento(std::string_view escrito, Fecha hoy) {
  auto leida = leer_fecha(escrito, hoy);
  if (!leida || !leida.valor()) return leida;
  const Fecha f = *leida.valor();

  const std::string t = recortar(escrito);
  // `leer_fecha` has already accepted the text, so two or more separators means exactly three
  // numbers, and the year was typed.
  const bool con_anio = std::count_if(t.begin(), t.end(), [](char c) { return c == '/' || c == '-'; }) >= 2;
  // A due date typed without its year long past is meant for next year.
  if (!con_anio && dias_entre(f, hoy) > 180) {
    const Fecha siguiente{f.year() + years{1}, f.month(), f.day()};
    // When the same day and month do not exist next year (29 February), the date stays as typed.
    if (siguiente.ok()) return std::optional<Fecha>{siguiente};
  }
  return leida;
}

Resultado<std::optional<std::uint32_t>> leer_hora(std::string_view escrito) {
  const std::string t = recortar(escrito);
  if (t.empty()) return std::optional<std::uint32_t>{};

  const std::string_view todo = t;
  const auto corte = todo.find_first_of(":.");
  // Only the whole text is trimmed, so a space after the separator ("14: 30") makes the minutes
  // unreadable. "14:30:00" is refused because of its trailing text.
  const auto horas = leer_numero(todo.substr(0, corte));
  const auto minutos =
      corte == std::string_view::npos ? std::optional<std::uint32_t>{0} : leer_numero(todo.substr(corte + 1));
  if (!horas || !minutos || *horas > 23 || *minutos > 59) {
    return Rechazo{fmt::format("No entiendo la hora «{}». Usá 14:30", t)};
  }
  // Hours and minutes are bounded first, so the product stays small: "9" gives 32400 and "14.30"
  // gives 52200.
  return std::optional<std::uint32_t>{*horas * 3600 + *minutos * 60};
}

std::pair<std::string, Urgencia> texto_de_vencimiento(Fecha vence, Fecha hoy) {
  // A negative `n` is a past due date, as the captions show. From 2 to 7 days the caption counts
  // the days, and past 7 it gives the full date with urgency Lejos.
  const int n = dias_entre(hoy, vence);
  if (n < -1) return {fmt::format("Venció hace {} días ({})", -n, fecha_corta(vence)), Urgencia::Vencida};
  if (n == -1) return {fmt::format("Venció ayer ({})", fecha_corta(vence)), Urgencia::Vencida};
  if (n == 0) return {"Vence hoy", Urgencia::Cerca};
  if (n == 1) return {fmt::format("Vence mañana ({})", fecha_corta(vence)), Urgencia::Cerca};
  if (n <= 7) return {fmt::format("Vence en {} días ({})", n, fecha_corta(vence)), Urgencia::Cerca};
  return {fmt::format("Vence el {}", fecha_larga(vence)), Urgencia::Lejos};
}

std::string fecha_corta(Fecha f) {
  // The ISO encoding runs from 1 for Monday to 7 for Sunday, so subtracting 1 indexes
  // `dias_abreviados` from "lun".
  const unsigned desde_lunes = weekday{sys_days{f}}.iso_encoding() - 1;
  return fmt::format("{} {:02}/{:02}", dias_abreviados[desde_lunes], static_cast<unsigned>(f.day()),
                     static_cast<unsigned>(f.month()));
}

std::string fecha_larga(Fecha f) {
  return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(f.day()), static_cast<unsigned>(f.month()),
                     static_cast<int>(f.year()));
}

std::string nombre_del_mes(unsigned mes) {
  // Any number outside 1–12 gives the empty string.
  if (mes < 1 || mes > meses.size()) return {};
  return meses[mes - 1];
}

namespace {

// `f` moved by `meses` calendar months either way, the day clamped to the month's length.
std::optional<Fecha> mover_meses(Fecha f, long long meses) {
  // Counts months from year 0 so one addition handles any shift. For 31 March 2025 minus 1, total
  // is 24300 + 2 − 1 = 24301.
  const long long total = static_cast<long long>(static_cast<int>(f.year())) * 12 +
                          (static_cast<unsigned>(f.month()) - 1) + meses;
  // Floor division, also for negative totals: a total of −1 gives year −1 and month 12, where
  // plain `/` would give year 0.
  const long long anio = total >= 0 ? total / 12 : -((-total + 11) / 12);
  // Years beyond std::chrono's range (−32767 to 32767) give none. Only moves of millions of months
  // reach this.
  if (anio < static_cast<int>(year::min()) || anio > static_cast<int>(year::max())) return std::nullopt;
  const year_month ym{year{static_cast<int>(anio)}, month{static_cast<unsigned>(total - anio * 12 + 1)}};
  const day ultimo = year_month_day_last{ym.year(), month_day_last{ym.month()}}.day();
  // Clamping keeps the date valid: 31 March minus 1 month gives day min(31, 28), so 28 February
  // 2025.
  return Fecha{ym.year(), ym.month(), std::min(f.day(), ultimo)};
}

}  // namespace

std::optional<Fecha> sumar_meses(Fecha f, std::uint32_t meses) { return mover_meses(f, meses); }

// The count is widened to long long before negation, so even 4294967295 months negate without
// overflow.
std::optional<Fecha> restar_meses(Fecha f, std::uint32_t meses) { return mover_meses(f, -static_cast<long long>(meses)); }

Rango rango_del_mes(Fecha f) {
  return Rango{f.year() / f.month() / day{1}, Fecha{year_month_day_last{f.year(), month_day_last{f.month()}}}};
}

Rango rango_de_la_semana(Fecha f) {
  const sys_days dia{f};
  // Weekday subtraction is modular (0 to 6 days), so a Sunday steps back 6 days to its Monday.
  const sys_days lunes = dia - (weekday{dia} - Monday);
  return Rango{Fecha{lunes}, Fecha{lunes + days{6}}};
}

}  // namespace tarvelo
