#pragma once
// The handlers of the four forms of "Plata": the account form, incomes, transfers and the
// cash count, with the setters their choosers call.

#include "modelo/libro.hpp"
#include "ui/plata/form_plata.hpp"

namespace tarvelo {

class TarveloApp;

// Opens the account form empty (new) or filled from the account `cuenta` (edit), with the
// focus in its name; clears the status, keeps the pending delete.
void abrir_form_cuenta(TarveloApp& app, ModoCuenta modo, Id cuenta);
void al_agregar_cuenta(TarveloApp& app);
void al_editar_cuenta(TarveloApp& app, Id cuenta);
// Closes the form; the status, the pending delete and the typed name stay.
void cancelar_cuenta(TarveloApp& app);

// The saving actions, run by their buttons and by Enter in their inputs.
void guardar_cuenta(TarveloApp& app);
void pasar_plata(TarveloApp& app);
void cuadrar_plata(TarveloApp& app);
void anotar_ingreso(TarveloApp& app);

// What the choosers of the page write.
void elegir_cuenta_ingreso(TarveloApp& app, Id cuenta);
void elegir_pase_de(TarveloApp& app, Id cuenta);
void elegir_pase_a(TarveloApp& app, Id cuenta);
void elegir_cuenta_contar(TarveloApp& app, Id cuenta);
void elegir_dueno(TarveloApp& app, Persona persona);
void elegir_tipo_cuenta(TarveloApp& app, TipoCuenta tipo);
void elegir_tipo_ingreso(TarveloApp& app, TipoIngreso tipo);

}  // namespace tarvelo
