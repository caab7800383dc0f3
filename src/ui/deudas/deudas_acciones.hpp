#pragma once
// The handlers of "Deudas": a new debt, and the payment form that a debt card opens.

#include <optional>

#include "modelo/libro.hpp"

namespace tarvelo {

class TarveloApp;

// Enter in any of the six new-debt inputs, and "anotar-deuda": parse, record, save, reset.
void anotar_deuda(TarveloApp& app);

// "pagar-{id}": opens that debt's payment form with what is due now, and clears the status.
void abrir_pago(TarveloApp& app, Id deuda);
// "cancelar-pago": closes the form; its amount and the status stay.
void cancelar_pago(TarveloApp& app);
// Enter in the payment input, and "confirmar-pago".
void confirmar_pago(TarveloApp& app);

// The choosers' setters; the chooser's click asks for the refresh.
void elegir_sale_de(TarveloApp& app, Id cuenta);
void poner_entro_a(TarveloApp& app, std::optional<Id> cuenta);
void elegir_modo_deuda(TarveloApp& app, bool en_cuotas);

}  // namespace tarvelo
