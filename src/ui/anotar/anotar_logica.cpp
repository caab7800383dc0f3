/*
 * Widget-free helpers for the "Anotar" screen. They pick and order a day's purchases, turn a
 * purchase and its linked debt into the texts and pills of its row, choose the account for a new
 * part, parse the typed form into DatosGasto, and write the message shown after a save.
 * anotar_gasto calls the parser and then the message. The row helpers share sufijo_de_cuotas, so
 * installments show only on card and borrowed pills.
 */
#include "ui/anotar/anotar_logica.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "dinero/dinero.hpp"
#include "dinero/entero.hpp"
#include "fechas/fechas.hpp"
#include "modelo/cuentas.hpp"
#include "modelo/deudas.hpp"

namespace tarvelo {

void ordenar_gastos(std::vector<const Gasto*>& gastos) {
  std::stable_sort(gastos.begin(), gastos.end(),
                   [](const Gasto* a, const Gasto* b) { return a->fecha > b->fecha; });
}

std::vector<const Gasto*> gastos_del_dia(const Registros<Gasto>& gastos, Fecha dia) {
  std::vector<const Gasto*> del_dia;
  for (const Gasto& g : gastos) {
    // Only the calendar date is compared, so any time of that day matches.
    if (g.fecha.fecha == dia) del_dia.push_back(&g);
  }
  return del_dia;
}

std::string sufijo_de_cuotas(const Deuda* ligada) {
  if (ligada == nullptr || ligada->cuotas < 2) return {};
  return fmt::format(" · {} cuotas", ligada->cuotas);
}

std::vector<PildoraDeParte> partes_de_la_fila(const std::vector<Parte>& partes, const Libro& libro,
                                              std::string_view sufijo, const NombresDeCuentas* nombres) {
  std::vector<PildoraDeParte> pildoras;
  pildoras.reserve(partes.size());
  for (const Parte& p : partes) {
    // When nombres is given, the prebuilt table is used instead of searching the book once per
    // part.
    const Cuenta* c = nombres ? nombres->cuenta(p.cuenta) : buscar_cuenta(libro, p.cuenta);
    // An account that is not found gets no suffix, and color_de_cuenta receives null.
    const bool es_tarjeta = c != nullptr && c->tipo == TipoCuenta::Tarjeta;
    const std::string nombre = nombres ? nombres->nombre(p.cuenta) : nombre_para_mostrar(libro, p.cuenta);
    pildoras.push_back({color_de_cuenta(c), fmt::format("{} {}{}", nombre,
                                           formatear_monto(p.monto), es_tarjeta ? sufijo : "")});
  }
  return pildoras;
}

std::string texto_de_prestada(const Deuda* ligada, Monto prestado, std::string_view sufijo) {
  // With no linked debt the parentheses stay empty.
  return fmt::format("Prestada ({}) {}{}", ligada != nullptr ? ligada->acreedor : "",
                     formatear_monto(prestado), sufijo);
}

std::string hora_corta(std::uint32_t segundo) {
  // Worked example: 52200 gives 52200 / 3600 = 14, and 52200 / 60 = 870, with 870 % 60 = 30, so
  // the result is "14:30".
  return fmt::format("{:02}:{:02}", segundo / 3600, segundo / 60 % 60);
}

VistaDeGasto vista_de_gasto(const Libro& libro, const Gasto& g, const Deuda* ligada, const NombresDeCuentas* nombres) {
  const std::string sufijo = sufijo_de_cuotas(ligada);
  VistaDeGasto v;
  v.id = g.id;
  v.detalle = g.detalle;
  v.leyenda = fmt::format("{} {}", fecha_corta(g.fecha.fecha), hora_corta(g.fecha.segundo));
  if (!g.lugar.empty()) v.leyenda += fmt::format(" · {}", g.lugar);
  v.pildoras = partes_de_la_fila(g.salio, libro, sufijo, nombres);
  // Borrowed money adds one pill after all the part pills.
  if (g.prestado >= 1) v.pildoras.push_back({color_prestada, texto_de_prestada(ligada, g.prestado, sufijo)});
  v.total = formatear_monto(total_de_gasto(g));
  return v;
}

std::optional<Id> cuenta_para_otra_parte(const Libro& libro, std::span<const Id> cuentas_en_uso) {
  for (const Cuenta& c : libro.cuentas) {
    // Cards are skipped; the first remaining account not already in use wins, in book order.
    if (c.tipo == TipoCuenta::Tarjeta) continue;
    if (std::find(cuentas_en_uso.begin(), cuentas_en_uso.end(), c.id) == cuentas_en_uso.end()) {
      return c.id;
    }
  }
  return std::nullopt;
}

Resultado<DatosGasto> leer_gasto_escrito(const GastoEscrito& escrito, const Libro& libro,
                                         std::optional<Id> editando, FechaHora ahora) {
  const Gasto* editado = editando ? buscar_gasto(libro, *editando) : nullptr;
  DatosGasto datos;
  // The base is the edited purchase's moment, or now, so an empty date or time keeps that part of
  // it.
  datos.fecha = editado != nullptr ? editado->fecha : ahora;

  const auto fecha = leer_fecha(escrito.fecha, ahora.fecha);
  // The date and the time are both parsed before either is applied, so a bad time refuses even
  // when the date is good.
  if (!fecha) return Rechazo{fecha.error()};
  const auto hora = leer_hora(escrito.hora);
  if (!hora) return Rechazo{hora.error()};
  // A typed date replaces only the date. A typed time rebuilds the whole moment on the current
  // date.
  if (*fecha) datos.fecha.fecha = **fecha;
  if (*hora) datos.fecha = FechaHora{datos.fecha.fecha, **hora, 0};

  for (const RenglonEscrito& r : escrito.renglones) {
    const auto monto = leer_monto(r.monto);
    // The first amount that fails to parse refuses the whole form with its own message.
    if (!monto) return Rechazo{monto.error()};
    if (r.cuenta) {
      datos.partes.push_back({*r.cuenta, *monto});
    } else {
      // All borrowed rows add into a single prestado total.
      datos.prestado = sumar(datos.prestado, *monto);
    }
  }

  const bool con_tarjeta = std::any_of(datos.partes.begin(), datos.partes.end(),
                                       [&](const Parte& p) { return es_tarjeta(libro, p.cuenta); });
  // Installments and due date are read only when a card or borrowed money creates a debt;
  // otherwise they keep DatosGasto's defaults.
  if (con_tarjeta || datos.prestado > 0) {
    const auto cuotas = leer_entero(escrito.cuotas, 1, mensaje_cuotas_no_entendidas);
    if (!cuotas) return Rechazo{cuotas.error()};
    const auto vence = leer_vencimiento(escrito.vence, ahora.fecha);
    if (!vence) return Rechazo{vence.error()};
    datos.cuotas = *cuotas;
    datos.vence = *vence;
  }

  datos.detalle = escrito.detalle;
  datos.lugar = escrito.lugar;
  // A card purchase carries no lender name, matching the input the page hides.
  if (!con_tarjeta) datos.quien_presto = escrito.quien_presto;
  return datos;
}

std::string texto_gasto_anotado(const Libro& libro, const GastoGuardado& gasto, bool editando,
                                const DatosGasto& datos) {
  std::string texto = editando ? fmt::format("Cambios guardados ({})", formatear_monto(gasto.total))
                               : fmt::format("Anotado: {}", formatear_monto(gasto.total));
  // The installments text is added only for a debt of 2 or more installments.
  if (gasto.deuda != nullptr && gasto.deuda->cuotas >= 2) {
    texto += fmt::format(", en {} cuotas de {}", gasto.deuda->cuotas, formatear_monto(valor_cuota(*gasto.deuda)));
  }
  for (const Parte& p : datos.partes) {
    const Monto saldo = saldo_cuenta(libro, p.cuenta);
    // Only an account below zero that has received money gets a warning. Warnings follow the order
    // of the parts.
    if (saldo < 0 && recibio_plata(libro, p.cuenta)) {
      texto += fmt::format(". Ojo, saldo en rojo ({}: {})", nombre_para_mostrar(libro, p.cuenta),
                           formatear_monto(saldo));
    }
  }
  return texto;
}

}  // namespace tarvelo
