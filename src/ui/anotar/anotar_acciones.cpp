/*
 * Turns the shared entry form into a saved purchase and back again. anotar_gasto reads every input
 * through lo_escrito, parses them with leer_gasto_escrito, and only then runs guardar_gasto on a
 * copy of the book through aplicar, clearing the form once that succeeds. editar_gasto fills the
 * same inputs from a stored purchase and records its id in editando, which both the parser and the
 * save receive. cancelar_edicion empties the form again.
 */
#include "ui/anotar/anotar_acciones.hpp"

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "fechas/fechas.hpp"
#include "modelo/gastos.hpp"
#include "ui/anotar/anotar_logica.hpp"
#include "ui/piezas/foco.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/anotar/form_gasto_renglones.hpp"

namespace tarvelo {

namespace {

// A borrowed row carries no account. Every row keeps its amount as the raw text, to be parsed
// later.
GastoEscrito lo_escrito(const FormGasto& f) {
  GastoEscrito e;
  for (const ParteForm& r : f.renglones) {
    const bool prestada = r.origen.tipo == Origen::Tipo::Prestada;
    e.renglones.push_back({prestada ? std::nullopt : std::optional<Id>(r.origen.cuenta), leer_texto(r.campo_monto)});
  }
  e.detalle = leer_texto(f.campo_detalle);
  e.lugar = leer_texto(f.campo_lugar);
  e.cuotas = leer_texto(f.campo_cuotas);
  e.quien_presto = leer_texto(f.campo_quien_presto);
  e.vence = leer_texto(f.campo_vence);
  e.fecha = leer_texto(f.campo_fecha);
  e.hora = leer_texto(f.campo_hora);
  return e;
}

}  // namespace

void anotar_gasto(TarveloApp& app) {
  const std::optional<Id> editando = app.form_gasto.editando;
  Resultado<DatosGasto> datos = leer_gasto_escrito(lo_escrito(app.form_gasto), app.libro, editando, app.reloj());
  // A parse error shows as an error banner and leaves every input as typed.
  if (!datos) {
    app.poner_aviso(Aviso::Tipo::Error, datos.error());
    app.pedir_refresco();
    return;
  }
  // The form is emptied only when aplicar reports the change as kept. A refusal from guardar_gasto
  // passes its text on as a Rechazo.
  const bool guardado = app.aplicar([&](Libro& copia) -> Resultado<std::string> {
    const Resultado<GastoGuardado> gasto = guardar_gasto(copia, editando, *datos);
    if (!gasto) return Rechazo{gasto.error()};
    return texto_gasto_anotado(copia, *gasto, editando.has_value(), *datos);
  });
  if (guardado) limpiar_form_gasto(app);
}

std::vector<std::pair<Origen, std::string>> partes_para_editar(const std::vector<Parte>& partes) {
  std::vector<std::pair<Origen, std::string>> pares;
  pares.reserve(partes.size());
  // Each stored amount is turned back into input text by monto_para_campo.
  for (const Parte& p : partes) pares.emplace_back(Origen::de_cuenta(p.cuenta), monto_para_campo(p.monto));
  return pares;
}

void editar_gasto(TarveloApp& app, Id id) {
  const Gasto* g = buscar_gasto(app.libro, id);
  // An id that is not in the book leaves the form untouched.
  if (g == nullptr) return;
  const Deuda* ligada = deuda_ligada(app.libro, id);
  FormGasto& f = app.form_gasto;

  // The inputs go once control returns: one of them may be handling this very event.
  for (ParteForm& r : f.renglones) r.campo_monto->deleteLater();
  // The vector is cleared right away even though the inputs are deleted later, so new rows are
  // added to an empty list.
  f.renglones.clear();
  for (auto& [origen, texto] : partes_para_editar(g->salio)) agregar_parte(app, origen, texto);
  // Borrowed money becomes its own row, after all the account rows.
  if (g->prestado > 0) agregar_parte(app, Origen::prestada(), monto_para_campo(g->prestado));
  // A purchase with no parts and no borrowed money still gets one empty row on the default
  // account.
  if (f.renglones.empty()) agregar_parte(app, Origen::de_cuenta(cuenta_por_defecto(app.libro)), "");

  poner_texto(f.campo_detalle, g->detalle);
  poner_texto(f.campo_lugar, g->lugar);
  // The lender is filled only for a debt that is not a card's. Installments are filled only for 2
  // or more, so a single installment leaves the input empty.
  poner_texto(f.campo_quien_presto, ligada != nullptr && !ligada->tarjeta ? ligada->acreedor : "");
  poner_texto(f.campo_cuotas, ligada != nullptr && ligada->cuotas >= 2 ? fmt::format("{}", ligada->cuotas) : "");
  poner_texto(f.campo_vence, ligada != nullptr && ligada->vence ? fecha_larga(*ligada->vence) : "");
  poner_texto(f.campo_fecha, fecha_larga(g->fecha.fecha));
  poner_texto(f.campo_hora, hora_corta(g->fecha.segundo));

  // editando is set before the refresh is requested, so the redraw shows Cancel and "Guardar
  // cambios".
  f.editando = id;
  app.pantalla = Pantalla::Anotar;
  app.aviso.reset();
  // Unlike cancelar_edicion, starting an edit also drops a pending delete.
  app.por_borrar.reset();
  app.pedir_refresco();
  f.campo_detalle->setFocus();
  // Typing goes into the description: the form must be in sight, also from a row far below;
  // whole, down to its button, when it fits.
  traer_a_la_vista(f.campo_detalle, app.findChild<QWidget*>(QStringLiteral("anotar-gasto")), DarFoco::Si);
}

void cancelar_edicion(TarveloApp& app) {
  limpiar_form_gasto(app);
  app.aviso.reset();
  app.pedir_refresco();
}

}  // namespace tarvelo
