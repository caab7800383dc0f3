#pragma once
// The arrows of "Resumen". Like the period options, they keep the status and the pending delete.

#include "ui/shell/estado.hpp"

namespace tarvelo {

class TarveloApp;

// "periodo-anterior": one week or month further back, at most 600.
void periodo_anterior(TarveloApp& app);

// "periodo-siguiente": one nearer, never past the current one.
void periodo_siguiente(TarveloApp& app);

// "Semana" or "Mes": that period, back at the current one.
void elegir_semana_o_mes(TarveloApp& app, Periodo periodo);

}  // namespace tarvelo
