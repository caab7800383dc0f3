#pragma once
// The part rows of the entry form: adding, removing and re-pointing them, and the reset.
// None of these touches the status or the pending delete.

#include <cstddef>
#include <string>

#include "ui/anotar/form_gasto.hpp"

namespace tarvelo {

class TarveloApp;

// Appends a row on `origen` with a new amount input holding `texto`.
void agregar_parte(TarveloApp& app, Origen origen, const std::string& texto);

// "otra-parte": a row on the first non-card account that no row names yet, else borrowed money.
void otra_parte(TarveloApp& app);

// "quitar-{i}": removes row i while more than one row is left; row 0 always stays.
void quitar_parte(TarveloApp& app, std::size_t i);

// A source chip: row i takes `origen`, when there still is a row i.
void poner_de_donde(TarveloApp& app, std::size_t i, Origen origen);

// Back to a new purchase: one row on the first row's source, every text empty, the
// focus on the description.
void limpiar_form_gasto(TarveloApp& app);

}  // namespace tarvelo
