#pragma once
// The figures of a range of days for the summary screen.

#include <utility>
#include <vector>

#include "modelo/libro.hpp"

namespace tarvelo {

struct ResumenPeriodo {
  std::vector<std::pair<Fecha, Monto>> dias;  // every day of the range, in order
  Monto total_gastado = 0;   // parts plus borrowed money
  Monto gastado_ella = 0;    // parts from Ella's accounts
  Monto gastado_yo = 0;      // parts from Yo's accounts
  Monto total_prestado = 0;
  Monto ingresos_ella = 0;   // initial balances left out
  Monto ingresos_yo = 0;
  Monto perdido = 0;         // the sizes of the negative adjustments
  friend bool operator==(const ResumenPeriodo&, const ResumenPeriodo&) = default;
};

// (day, 0) for every day from `desde` to `hasta` inclusive; empty when `desde` comes after.
std::vector<std::pair<Fecha, Monto>> dias_del_periodo(Fecha desde, Fecha hasta);

// Both ends inclusive, by the date part of each record's `fecha`.
ResumenPeriodo resumen_del_periodo(const Libro& libro, Fecha desde, Fecha hasta);

}  // namespace tarvelo
