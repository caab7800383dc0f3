/*
 * Builds the buttons for the two fixed choices on the Plata page: the four account kinds as chips
 * and the three income kinds as options. Each pair returned keeps a kind with its button, so the
 * page can mark the chosen one later, and each button's click passes its kind to the app's chooser
 * callback.
 */
#include "ui/plata/elegir_tipo.hpp"

#include <utility>

#include "modelo/cuentas.hpp"
#include "ui/plata/plata_acciones.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

std::vector<OpcionDe<TipoCuenta>> chips_tipo_cuenta(TarveloApp& app) {
  // The array's order is the order in which the chips are returned, and so the order the page adds
  // them in.
  static const std::pair<TipoCuenta, const char*> tipos[] = {{TipoCuenta::Efectivo, "Efectivo"},
                                                             {TipoCuenta::Banco, "Banco"},
                                                             {TipoCuenta::Billetera, "Billetera virtual"},
                                                             {TipoCuenta::Tarjeta, "Tarjeta de crédito"}};
  std::vector<OpcionDe<TipoCuenta>> chips;
  // The chooser callback is fetched once and copied into each chip's slot.
  const auto al_elegir = app.al_elegir(elegir_tipo_cuenta);
  for (const auto& [tipo, etiqueta] : tipos) {
    const QString texto = QString::fromUtf8(etiqueta);
    // A chip starts chosen only when its kind equals the kind the form holds now.
    Pulsable* c = chip(texto, texto, std::nullopt, tipo == app.form_plata.tipo_cuenta_form);
    // With `app` as the context object, the connection also ends if the app goes before the chip.
    QObject::connect(c, &Pulsable::pulsado, &app, [al_elegir, tipo] { al_elegir(tipo); });
    chips.push_back({tipo, c});
  }
  return chips;
}

std::vector<OpcionDe<TipoIngreso>> chips_tipo_ingreso(TarveloApp& app) {
  std::vector<OpcionDe<TipoIngreso>> opciones;
  // The list's order sets the options' order.
  for (const TipoIngreso tipo : {TipoIngreso::Sueldo, TipoIngreso::Otro, TipoIngreso::SaldoInicial}) {
    opciones.push_back({tipo, opcion_con_accion(tipo, QString::fromUtf8(nombre_de_ingreso(tipo)),
                                                app.form_plata.tipo_ingreso_form, app.al_elegir(elegir_tipo_ingreso))});
  }
  return opciones;
}

}  // namespace tarvelo
