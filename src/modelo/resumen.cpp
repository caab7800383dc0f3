/*
 * Adds up one range of days for the summary. Each purchase, income and adjustment whose date falls
 * in the range counts: totals, sums per person by account owner, and daily totals.
 */
#include "modelo/resumen.hpp"

#include <chrono>

#include "modelo/cuentas.hpp"
#include "modelo/gastos.hpp"

namespace tarvelo {

std::vector<std::pair<Fecha, Monto>> dias_del_periodo(Fecha desde, Fecha hasta) {
  std::vector<std::pair<Fecha, Monto>> dias;
  // The same day for both ends gives 1 day.
  const int cuantos = dias_entre(desde, hasta) + 1;
  // Happens when `desde` comes after `hasta`.
  if (cuantos <= 0) return dias;
  dias.reserve(static_cast<std::size_t>(cuantos));
  for (int i = 0; i < cuantos; ++i) dias.emplace_back(dias_despues(desde, i), 0);
  return dias;
}

ResumenPeriodo resumen_del_periodo(const Libro& libro, Fecha desde, Fecha hasta) {
  ResumenPeriodo r;
  r.dias = dias_del_periodo(desde, hasta);

  // The day of the range a record falls on, or none; by day count, so a stored
  // date that is not a real one can never land outside `dias`.
  auto posicion = [&](const FechaHora& f) -> std::optional<std::size_t> {
    const int n = dias_entre(desde, f.fecha);
    if (n < 0 || static_cast<std::size_t>(n) >= r.dias.size()) return std::nullopt;
    return static_cast<std::size_t>(n);
  };

  const IndiceDeCuentas cuentas(libro.cuentas);
  auto sumar_a_persona = [&](Id cuenta, Monto monto, Monto& de_ella, Monto& de_yo) {
    const Cuenta* c = cuentas.cuenta(cuenta);
    // A part from an unknown account is attributed to nobody, though it still counts in
    // `total_gastado`.
    if (c == nullptr) return;
    Monto& destino = c->dueno == Persona::Ella ? de_ella : de_yo;
    destino = sumar(destino, monto);
  };

  for (const Gasto& g : libro.gastos) {
    const auto dia = posicion(g.fecha);
    if (!dia) continue;
    // The total includes borrowed money, which belongs to no account, so `gastado_ella` plus
    // `gastado_yo` can be less than `total_gastado`.
    const Monto total = total_de_gasto(g);
    for (const Parte& p : g.salio) sumar_a_persona(p.cuenta, p.monto, r.gastado_ella, r.gastado_yo);
    r.total_gastado = sumar(r.total_gastado, total);
    r.total_prestado = sumar(r.total_prestado, g.prestado);
    r.dias[*dia].second = sumar(r.dias[*dia].second, total);
  }

  for (const Ingreso& i : libro.ingresos) {
    // Initial balances are left out, as they are money that already existed.
    if (i.tipo == TipoIngreso::SaldoInicial || !posicion(i.fecha)) continue;
    sumar_a_persona(i.cuenta, i.monto, r.ingresos_ella, r.ingresos_yo);
  }

  for (const Ajuste& a : libro.ajustes) {
    // Positive adjustments are left out; losses add up as positive amounts.
    if (a.monto < 0 && posicion(a.fecha)) r.perdido = sumar(r.perdido, negar(a.monto));
  }
  return r;
}

}  // namespace tarvelo
