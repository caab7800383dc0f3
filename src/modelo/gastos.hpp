#pragma once
// Recording a purchase, new or edited, together with the card or borrowed-money debt it creates.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelo/libro.hpp"
#include "base/resultado.hpp"

namespace tarvelo {

// A purchase as the entry form hands it over.
struct DatosGasto {
  std::string detalle;
  std::string lugar;
  std::vector<Parte> partes;  // form order; may repeat an account and hold zeros
  std::string quien_presto;   // the lender, empty when the form does not ask
  Monto prestado = 0;         // the sum of the borrowed-money rows
  FechaHora fecha;
  std::optional<Fecha> vence;
  std::uint32_t cuotas = 1;
};

// What recording a purchase gives: what the status after it tells, so that nothing is
// worked out twice.
struct GastoGuardado {
  Id id = 0;
  Monto total = 0;               // its parts plus the borrowed money
  const Deuda* deuda = nullptr;  // its debt in the book just changed; null when it owes nothing
};

// Records a new purchase (`editando` empty) or rewrites the one with that identifier,
// creating, changing or removing its debt. Every check comes before the first change.
Resultado<GastoGuardado> guardar_gasto(Libro& libro, std::optional<Id> editando, DatosGasto datos);

// The purchase with that identifier, or null.
const Gasto* buscar_gasto(const Libro& libro, Id gasto);

// A purchase's total: its parts plus what was borrowed.
Monto total_de_gasto(const Gasto& g);

// The linked debt of a purchase: the first debt whose `gasto_id` is the purchase.
std::optional<std::size_t> posicion_deuda_ligada(const Libro& libro, Id gasto);
const Deuda* deuda_ligada(const Libro& libro, Id gasto);

// What was paid on the linked debt at `posicion`; 0 when there is none.
Monto pagado_de_deuda_ligada(const Libro& libro, std::optional<std::size_t> posicion);

}  // namespace tarvelo
