/*
 * Builds the entry form's inputs through the app, binds Enter in each of them to anotar_gasto,
 * formats a part's source for element ids, and moves rows off an account that was deleted.
 */
#include "ui/anotar/form_gasto.hpp"

#include <fmt/format.h>

#include "ui/anotar/anotar_acciones.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

std::string fmt_origen(const Origen& o) {
  return o.tipo == Origen::Tipo::Prestada ? std::string("Prestada") : fmt::format("Cuenta({})", o.cuenta);
}

QLineEdit* crear_campo_de_parte(TarveloApp& app) {
  return app.nuevo_campo(QStringLiteral("0"), [&app] { anotar_gasto(app); });
}

// The form starts with exactly one part row on `inicial`, which is what keeps `renglones`
// non-empty; `editando` is left unset, so the form starts as a new purchase rather than an edit.
FormGasto crear_form_gasto(TarveloApp& app, Origen inicial) {
  auto enter = [&app] { anotar_gasto(app); };
  FormGasto f;
  f.campo_detalle = app.nuevo_campo(QStringLiteral("¿Qué compraste?"), enter);
  f.campo_lugar = app.nuevo_campo(QStringLiteral("¿Dónde?"), enter);
  f.renglones.push_back({inicial, crear_campo_de_parte(app)});
  f.campo_cuotas = app.nuevo_campo(QStringLiteral("1"), enter);
  f.campo_quien_presto = app.nuevo_campo(QStringLiteral("Nombre"), enter);
  f.campo_vence = app.nuevo_campo(QStringLiteral("día/mes (opcional)"), enter);
  f.campo_fecha = app.nuevo_campo(QStringLiteral("hoy"), enter);
  f.campo_hora = app.nuevo_campo(QStringLiteral("ahora"), enter);
  return f;
}

// Origen equality compares `cuenta` only for accounts, and de_cuenta never equals a borrowed-money
// source, so only account rows that name `borrada` are moved.
void olvidar_cuenta(FormGasto& form, Id borrada, Id en_su_lugar) {
  for (ParteForm& renglon : form.renglones) {
    if (renglon.origen == Origen::de_cuenta(borrada)) renglon.origen = Origen::de_cuenta(en_su_lugar);
  }
}

}  // namespace tarvelo
