/*
 * Changes app.form_gasto's part rows in place. otra_parte, quitar_parte and poner_de_donde end by
 * asking the app for a refresh, even when they changed nothing, while agregar_parte and
 * limpiar_form_gasto leave that to their caller. Inputs of removed rows are released with
 * deleteLater, never deleted at once.
 */
#include "ui/anotar/form_gasto_renglones.hpp"

#include <vector>

#include "ui/anotar/anotar_logica.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"

namespace tarvelo {

namespace {

// The input may be the one whose Enter is being handled, so it goes once control returns.
void soltar_renglon(ParteForm& renglon) { renglon.campo_monto->deleteLater(); }

}  // namespace

void agregar_parte(TarveloApp& app, Origen origen, const std::string& texto) {
  QLineEdit* campo = crear_campo_de_parte(app);
  poner_texto(campo, texto);
  app.form_gasto.renglones.push_back({origen, campo});
}

// Only account rows count as in use, so once every non-card account is taken the new row falls
// back to borrowed money, even if a borrowed row exists already.
void otra_parte(TarveloApp& app) {
  std::vector<Id> en_uso;
  for (const ParteForm& r : app.form_gasto.renglones) {
    if (r.origen.tipo == Origen::Tipo::Cuenta) en_uso.push_back(r.origen.cuenta);
  }
  const std::optional<Id> cuenta = cuenta_para_otra_parte(app.libro, en_uso);
  agregar_parte(app, cuenta ? Origen::de_cuenta(*cuenta) : Origen::prestada(), "");
  app.pedir_refresco();
}

// Index 0 and out-of-range indices are ignored but still refresh; erase shifts later rows down, so
// row i+1 becomes row i.
void quitar_parte(TarveloApp& app, std::size_t i) {
  auto& renglones = app.form_gasto.renglones;
  if (renglones.size() > 1 && i >= 1 && i < renglones.size()) {
    soltar_renglon(renglones[i]);
    renglones.erase(renglones.begin() + static_cast<std::ptrdiff_t>(i));
  }
  app.pedir_refresco();
}

void poner_de_donde(TarveloApp& app, std::size_t i, Origen origen) {
  auto& renglones = app.form_gasto.renglones;
  if (i < renglones.size()) renglones[i].origen = origen;
  app.pedir_refresco();
}

// Row 0 survives with its source, so its amount input is reused and only cleared, while rows 1
// onward are released before erase drops them; this relies on `renglones` never being empty.
void limpiar_form_gasto(TarveloApp& app) {
  FormGasto& f = app.form_gasto;
  f.editando.reset();
  for (std::size_t i = 1; i < f.renglones.size(); ++i) soltar_renglon(f.renglones[i]);
  f.renglones.erase(f.renglones.begin() + 1, f.renglones.end());
  for (QLineEdit* campo : {f.campo_detalle, f.campo_lugar, f.renglones[0].campo_monto, f.campo_cuotas,
                           f.campo_quien_presto, f.campo_vence, f.campo_fecha, f.campo_hora}) {
    poner_texto(campo, "");
  }
  f.campo_detalle->setFocus();
}

}  // namespace tarvelo
