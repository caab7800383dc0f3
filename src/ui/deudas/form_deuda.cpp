/*
 * Creates the seven inputs of the debts page once, each with its placeholder and what Enter does.
 * The forms that show these inputs only place them.
 */
#include "ui/deudas/form_deuda.hpp"

#include "ui/deudas/deudas_acciones.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

FormDeuda crear_form_deuda(TarveloApp& app) {
  auto anotar = [&app] { anotar_deuda(app); };
  FormDeuda f;
  // Enter in the payment input confirms the payment; Enter in any of the six others records a new
  // debt.
  f.campo_pago = app.nuevo_campo(QStringLiteral("Cuánto pagaste"), [&app] { confirmar_pago(app); });
  f.campo_acreedor = app.nuevo_campo(QStringLiteral("Nombre"), anotar);
  f.campo_motivo = app.nuevo_campo(QStringLiteral("opcional"), anotar);
  f.campo_monto = app.nuevo_campo(QStringLiteral("0"), anotar);
  f.campo_vence = app.nuevo_campo(QStringLiteral("día/mes"), anotar);
  f.campo_cuotas = app.nuevo_campo(QStringLiteral("12"), anotar);
  f.campo_cuota_actual = app.nuevo_campo(QStringLiteral("1"), anotar);
  return f;
}

}  // namespace tarvelo
