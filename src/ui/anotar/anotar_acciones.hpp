#pragma once
// Saving the entry form as a purchase, and loading a stored purchase into it for correction.

#include <string>
#include <utility>
#include <vector>

#include "modelo/libro.hpp"
#include "ui/anotar/form_gasto.hpp"

namespace tarvelo {

class TarveloApp;

// Enter in any input of the form, and "anotar-gasto": parse, record, save, report, reset.
void anotar_gasto(TarveloApp& app);

// "editar-{id}": the purchase's rows and texts go into the form, on "Anotar".
void editar_gasto(TarveloApp& app, Id gasto);

// "cancelar-edicion": back to an empty new purchase; the pending delete stays.
void cancelar_edicion(TarveloApp& app);

// One (account, amount as typed) pair per stored part, in stored order.
std::vector<std::pair<Origen, std::string>> partes_para_editar(const std::vector<Parte>& partes);

}  // namespace tarvelo
