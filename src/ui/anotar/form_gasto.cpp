#include "ui/anotar/form_gasto.hpp"

#include <fmt/format.h>

#include "ui/shell/app.hpp"
#include "ui/piezas/campos.hpp"

namespace tarvelo {

std::string fmt_origen(const Origen& o) {
  return o.tipo == Origen::Tipo::Prestada ? std::string("Prestada") : fmt::format("Cuenta({})", o.cuenta);
}

namespace {

void enter_anota(TarveloApp& app) { ejecutar(app, app.acciones.anotar_gasto); }

}  // namespace

QLineEdit* crear_campo_de_parte(TarveloApp& app) {
  return crear_campo(app, QStringLiteral("0"), [&app] { enter_anota(app); });
}

FormGasto crear_form_gasto(TarveloApp& app, Origen inicial) {
  auto enter = [&app] { enter_anota(app); };
  FormGasto f;
  f.campo_detalle = crear_campo(app, QStringLiteral("¿Qué compraste?"), enter);
  f.campo_lugar = crear_campo(app, QStringLiteral("¿Dónde?"), enter);
  f.renglones.push_back({inicial, crear_campo_de_parte(app)});
  f.campo_cuotas = crear_campo(app, QStringLiteral("1"), enter);
  f.campo_quien_presto = crear_campo(app, QStringLiteral("Nombre"), enter);
  f.campo_vence = crear_campo(app, QStringLiteral("día/mes (opcional)"), enter);
  f.campo_fecha = crear_campo(app, QStringLiteral("hoy"), enter);
  f.campo_hora = crear_campo(app, QStringLiteral("ahora"), enter);
  return f;
}

}  // namespace tarvelo
