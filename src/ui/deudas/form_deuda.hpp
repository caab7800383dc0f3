#pragma once
// The forms of "Deudas": a new debt and the payment form that a debt card opens.

#include <optional>

#include <QLineEdit>

#include "modelo/libro.hpp"

namespace tarvelo {

class TarveloApp;

struct FormDeuda {
  std::optional<Id> entro_a;   // none: the "No" chip
  std::optional<Id> pagando;   // the debt whose payment form is open
  std::optional<Id> sale_de;   // kept across debts
  QLineEdit* campo_acreedor = nullptr;
  QLineEdit* campo_motivo = nullptr;
  QLineEdit* campo_monto = nullptr;
  QLineEdit* campo_vence = nullptr;
  QLineEdit* campo_cuotas = nullptr;
  QLineEdit* campo_cuota_actual = nullptr;
  QLineEdit* campo_pago = nullptr;
  bool en_cuotas = false;
};

// Enter in the payment input runs `confirmar_pago`, in the six others `anotar_deuda`.
FormDeuda crear_form_deuda(TarveloApp& app);

}  // namespace tarvelo
