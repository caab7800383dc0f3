/*
 * Actions of the debts page. They read app.form_deuda, change the book only through app.aplicar
 * and clear inputs only once the change is saved. A text that can't be read posts an error notice
 * and a refresh and leaves the book alone. The last three setters only store a choice and request
 * no refresh.
 */
#include "ui/deudas/deudas_acciones.hpp"

#include <algorithm>

#include "dinero/dinero.hpp"
#include "modelo/deudas.hpp"
#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

// Reading happens before aplicar, so bad text never reaches the book copy; when registrar_deuda
// fails, its Rechazo makes `guardado` false and every input stays as typed. The notice is built
// from copia.deudas.back(), so it expects the new debt to be appended last.
void anotar_deuda(TarveloApp& app) {
  FormDeuda& f = app.form_deuda;
  const DeudaEscrita escrita{leer_texto(f.campo_acreedor), leer_texto(f.campo_motivo),  leer_texto(f.campo_monto),
                             leer_texto(f.campo_vence),    leer_texto(f.campo_cuotas), leer_texto(f.campo_cuota_actual),
                             f.en_cuotas,                  f.entro_a};
  const Resultado<DatosDeuda> datos = leer_deuda_escrita(escrita, app.hoy());
  if (!datos) {
    app.poner_aviso(Aviso::Tipo::Error, datos.error());
    app.pedir_refresco();
    return;
  }
  const bool guardado = app.aplicar([&](Libro& copia) -> Resultado<std::string> {
    const DatosDeuda& d = *datos;
    const Resultado<Nada> hecho =
        registrar_deuda(copia, app.reloj(), d.acreedor, d.motivo, d.monto, d.vence, d.entro_a, d.cuotas, d.cuotas_previas);
    if (!hecho) return Rechazo{hecho.error()};
    return texto_deuda_anotada(copia.deudas.back(), d.acreedor);
  });
  if (!guardado) return;
  for (QLineEdit* c : {f.campo_acreedor, f.campo_motivo, f.campo_monto, f.campo_vence, f.campo_cuotas,
                       f.campo_cuota_actual}) {
    poner_texto(c, "");
  }
  f.entro_a.reset();
  f.en_cuotas = false;
}


// An unknown id still opens the form, prefilled with 0; a found debt is prefilled with
// a_pagar_ahora, and any notice is cleared.
void abrir_pago(TarveloApp& app, Id deuda) {
  const Deuda* d = buscar_deuda(app.libro, deuda);
  app.form_deuda.pagando = deuda;
  poner_texto(app.form_deuda.campo_pago, monto_para_campo(d ? a_pagar_ahora(*d) : 0));
  app.aviso.reset();
  app.pedir_refresco();
  // Once the refresh has put the form into the card, typing goes to the amount, in sight.
  traer_a_la_vista(app.form_deuda.campo_pago, app.findChild<QWidget*>(QStringLiteral("form-pago")),
                   DarFoco::Seleccionando);
}

void cancelar_pago(TarveloApp& app) {
  app.form_deuda.pagando.reset();
  app.pedir_refresco();
}

// Does nothing while no payment is open; the debt id is copied before aplicar, and a failed read
// or save leaves the form open with the typed amount.
void confirmar_pago(TarveloApp& app) {
  FormDeuda& f = app.form_deuda;
  if (!f.pagando) return;
  const Id deuda = *f.pagando;
  const Resultado<Monto> monto = leer_monto(leer_texto(f.campo_pago));
  if (!monto) {
    app.poner_aviso(Aviso::Tipo::Error, monto.error());
    app.pedir_refresco();
    return;
  }
  const Id cuenta = cuenta_elegida(app.libro, f.sale_de);
  const bool guardado = app.aplicar([&](Libro& copia) -> Resultado<std::string> {
    const Resultado<Nada> hecho = registrar_pago(copia, deuda, app.reloj(), *monto, cuenta);
    if (!hecho) return Rechazo{hecho.error()};
    return texto_pago_anotado(*buscar_deuda(copia, deuda), *monto);
  });
  if (!guardado) return;
  f.pagando.reset();
  poner_texto(f.campo_pago, "");
}

// Only stores the account in the form; no refresh is requested.
void elegir_sale_de(TarveloApp& app, Id cuenta) { app.form_deuda.sale_de = cuenta; }

void poner_entro_a(TarveloApp& app, std::optional<Id> cuenta) { app.form_deuda.entro_a = cuenta; }

void elegir_modo_deuda(TarveloApp& app, bool en_cuotas) { app.form_deuda.en_cuotas = en_cuotas; }

}  // namespace tarvelo
