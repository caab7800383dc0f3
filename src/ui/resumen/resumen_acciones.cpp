/*
 * Moves the summary's period one step back (up to periodo_atras_maximo) or forward (down to the
 * current one), or picks week or month; the arrows then ask for a refresh.
 */
#include "ui/resumen/resumen_acciones.hpp"

#include "ui/shell/app.hpp"

namespace tarvelo {

void periodo_anterior(TarveloApp& app) {
  if (app.periodo_atras < periodo_atras_maximo) ++app.periodo_atras;
  app.pedir_refresco();
}

void periodo_siguiente(TarveloApp& app) {
  if (app.periodo_atras > 0) --app.periodo_atras;
  app.pedir_refresco();
}

// Asks for no refresh itself; periodo_atras at 0 returns to the current period.
void elegir_semana_o_mes(TarveloApp& app, Periodo periodo) {
  app.periodo = periodo;
  app.periodo_atras = 0;
}

}  // namespace tarvelo
