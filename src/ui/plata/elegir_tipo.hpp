#pragma once
// The fixed option sets of "Plata": the kind of a new account and of an income.

#include <vector>

#include "modelo/libro.hpp"
#include "ui/piezas/elegir.hpp"

namespace tarvelo {

class TarveloApp;

// "Efectivo", "Banco", "Billetera virtual", "Tarjeta de crédito" as chips on `tipo_cuenta_form`.
std::vector<OpcionDe<TipoCuenta>> chips_tipo_cuenta(TarveloApp& app);
// "Sueldo", "Otro ingreso", "Ya tenía" as options on `tipo_ingreso_form`.
std::vector<OpcionDe<TipoIngreso>> chips_tipo_ingreso(TarveloApp& app);

}  // namespace tarvelo
