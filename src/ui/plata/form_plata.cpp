#include "ui/plata/form_plata.hpp"

#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"

namespace tarvelo {

FormPlata crear_form_plata(TarveloApp& app) {
  auto enter = [&app](Accion AccionesDeEnter::*accion) {
    return [&app, accion] { ejecutar(app, app.acciones.*accion); };
  };
  FormPlata f;
  f.campo_contado = crear_campo(app, QStringLiteral("Contá y escribí el total"), enter(&AccionesDeEnter::cuadrar_plata));
  f.campo_monto_pase = crear_campo(app, QStringLiteral("0"), enter(&AccionesDeEnter::pasar_plata));
  f.campo_nombre_cuenta =
      crear_campo(app, QStringLiteral("Mercado Pago, Ualá, Visa…"), enter(&AccionesDeEnter::guardar_cuenta));
  f.campo_monto_ingreso = crear_campo(app, QStringLiteral("0"), enter(&AccionesDeEnter::anotar_ingreso));
  f.campo_nota = crear_campo(app, QStringLiteral("opcional"), enter(&AccionesDeEnter::anotar_ingreso));
  f.campo_fecha_ingreso = crear_campo(app, QStringLiteral("hoy"), enter(&AccionesDeEnter::anotar_ingreso));
  return f;
}

}  // namespace tarvelo
