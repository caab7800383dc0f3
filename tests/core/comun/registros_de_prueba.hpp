#pragma once
// One builder per kind of record for tests that put records straight into a book or a list:
// each record whole, with the identifier it is given. No Qt: the window's tests use them too.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comun/fechas_de_prueba.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

// A purchase of $1 from account 1 unless `salio` says otherwise.
inline Gasto gasto(Id id, FechaHora fecha, std::vector<Parte> salio = {{1, 100}}, std::string detalle = "algo") {
  return Gasto{id, fecha, std::move(detalle), "", std::move(salio), 0};
}

// A debt entered by hand on 1 December 2025 at 9:00, with nothing paid.
inline Deuda deuda(Id id, Monto monto, std::optional<Fecha> vence = std::nullopt, std::uint32_t cuotas = 1,
                   std::string acreedor = "Carlos") {
  Deuda d;
  d.id = id;
  d.fecha = momento(dia(2025, 12, 1), 9);
  d.acreedor = std::move(acreedor);
  d.monto = monto;
  d.vence = vence;
  d.cuotas = cuotas;
  return d;
}

}  // namespace tarvelo
