/*
 * Creates the Plata forms' six inputs through the app, each with its placeholder and the action
 * Enter runs, and resets the account form's mode once its account is gone.
 */
#include "ui/plata/form_plata.hpp"

#include "ui/shell/app.hpp"
#include "ui/plata/plata_acciones.hpp"

namespace tarvelo {

FormPlata crear_form_plata(TarveloApp& app) {
  // Turns a free action into a callback bound to this app, which it holds by reference.
  auto enter = [&app](void (*accion)(TarveloApp&)) { return [&app, accion] { accion(app); }; };
  FormPlata f;
  f.campo_contado = app.nuevo_campo(QStringLiteral("Contá y escribí el total"), enter(cuadrar_plata));
  f.campo_monto_pase = app.nuevo_campo(QStringLiteral("0"), enter(pasar_plata));
  f.campo_nombre_cuenta = app.nuevo_campo(QStringLiteral("Mercado Pago, Ualá, Visa…"), enter(guardar_cuenta));
  f.campo_monto_ingreso = app.nuevo_campo(QStringLiteral("0"), enter(anotar_ingreso));
  f.campo_nota = app.nuevo_campo(QStringLiteral("opcional"), enter(anotar_ingreso));
  f.campo_fecha_ingreso = app.nuevo_campo(QStringLiteral("hoy"), enter(anotar_ingreso));
  return f;
}

void olvidar_cuenta(FormPlata& form) {
  form.form_cuenta_abierto = false;
  // `cuenta_editada` is left as it was; it is read only in edit mode.
  form.modo_cuenta = ModoCuenta::Nueva;
}

}  // namespace tarvelo
