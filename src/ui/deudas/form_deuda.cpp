#include "ui/deudas/form_deuda.hpp"

#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"

namespace tarvelo {

FormDeuda crear_form_deuda(TarveloApp& app) {
  auto anotar = [&app] { ejecutar(app, app.acciones.anotar_deuda); };
  FormDeuda f;
  f.campo_pago = crear_campo(app, QStringLiteral("Cuánto pagaste"), [&app] { ejecutar(app, app.acciones.confirmar_pago); });
  f.campo_acreedor = crear_campo(app, QStringLiteral("Nombre"), anotar);
  f.campo_motivo = crear_campo(app, QStringLiteral("opcional"), anotar);
  f.campo_monto = crear_campo(app, QStringLiteral("0"), anotar);
  f.campo_vence = crear_campo(app, QStringLiteral("día/mes"), anotar);
  f.campo_cuotas = crear_campo(app, QStringLiteral("12"), anotar);
  f.campo_cuota_actual = crear_campo(app, QStringLiteral("1"), anotar);
  return f;
}

}  // namespace tarvelo
