/*
 * Reads the first layout of the data document into V1 records and turns them into a current Libro.
 * The Estructura specialisations list each record's keys in writing order, which is also the order
 * of the array form, and they drive json::leer_registro and leer_registro_posicional.
 * leer_documento_v1 picks the object or array reader by the root's kind. migrar_v1 then adds two
 * cash accounts just past the highest identifier and points every person-based field at one of
 * them.
 */
#include "almacen/version1.hpp"

#include <limits>

#include <fmt/format.h>

#include "almacen/valores_json.hpp"

namespace tarvelo::json {

template <>
struct Estructura<GastoV1> {
  static constexpr std::string_view nombre = "GastoV1";
  static constexpr std::array campos{
      campo<&GastoV1::id>("id"),
      campo<&GastoV1::fecha>("fecha"),
      campo<&GastoV1::detalle>("detalle"),
      campo<&GastoV1::lugar>("lugar"),
      campo<&GastoV1::de_ella>("de_ella"),
      campo<&GastoV1::mio>("mio"),
      campo<&GastoV1::prestado>("prestado"),
  };
};

template <>
struct Estructura<IngresoV1> {
  static constexpr std::string_view nombre = "IngresoV1";
  static constexpr std::array campos{
      campo<&IngresoV1::id>("id"),
      campo<&IngresoV1::fecha>("fecha"),
      campo<&IngresoV1::persona>("persona"),
      campo<&IngresoV1::tipo>("tipo"),
      campo<&IngresoV1::monto>("monto"),
      campo<&IngresoV1::nota>("nota"),
  };
};

template <>
struct Estructura<PagoV1> {
  static constexpr std::string_view nombre = "PagoV1";
  static constexpr std::array campos{
      campo<&PagoV1::id>("id"),
      campo<&PagoV1::fecha>("fecha"),
      campo<&PagoV1::monto>("monto"),
      campo<&PagoV1::de>("de"),
  };
};

template <>
struct Estructura<DeudaV1> {
  static constexpr std::string_view nombre = "DeudaV1";
  static constexpr std::array campos{
      campo<&DeudaV1::id>("id"),
      campo<&DeudaV1::fecha>("fecha"),
      campo<&DeudaV1::acreedor>("acreedor"),
      campo<&DeudaV1::motivo>("motivo"),
      campo<&DeudaV1::monto>("monto"),
      campo<&DeudaV1::vence>("vence", Falta::SoloComoClave),
      campo<&DeudaV1::gasto_id>("gasto_id", Falta::SoloComoClave),
      campo<&DeudaV1::entro_a>("entro_a", Falta::SoloComoClave),
      campo<&DeudaV1::pagos>("pagos"),
  };
};

template <>
struct Estructura<AjusteV1> {
  static constexpr std::string_view nombre = "AjusteV1";
  static constexpr std::array campos{
      campo<&AjusteV1::id>("id"),
      campo<&AjusteV1::fecha>("fecha"),
      campo<&AjusteV1::persona>("persona"),
      campo<&AjusteV1::monto>("monto"),
  };
};

// Every key may be missing, and the array form may end early; the defaults are those of `V1`.
template <>
struct Estructura<V1> {
  static constexpr std::string_view nombre = "V1";
  static constexpr std::array campos{
      campo<&V1::ultimo_id>("ultimo_id", Falta::Permitida),
      campo<&V1::nombre_ella>("nombre_ella", Falta::Permitida),
      campo<&V1::nombre_yo>("nombre_yo", Falta::Permitida),
      campo<&V1::gastos>("gastos", Falta::Permitida),
      campo<&V1::ingresos>("ingresos", Falta::Permitida),
      campo<&V1::deudas>("deudas", Falta::Permitida),
      campo<&V1::ajustes>("ajustes", Falta::Permitida),
  };
};

}  // namespace tarvelo::json

namespace tarvelo {

ResultadoDatos<V1> leer_v1(ValorJson objeto) {
  V1 v1;
  std::string error;
  // The top level is checked here rather than through json::leer, so a scalar root gets the same
  // "struct V1" wording.
  if (!objeto.es_objeto()) return ErrorDatos(json::tipo_invalido(objeto, "struct V1"));
  if (!json::leer_registro(objeto, v1, error)) return ErrorDatos(std::move(error));
  return v1;
}

ResultadoDatos<V1> leer_v1_posicional(ValorJson arreglo) {
  V1 v1;
  std::string error;
  if (!arreglo.es_arreglo()) return ErrorDatos(json::tipo_invalido(arreglo, "struct V1"));
  if (!json::leer_registro_posicional(arreglo, v1, error)) return ErrorDatos(std::move(error));
  return v1;
}

ResultadoDatos<Libro> migrar_v1(V1 v1) {
  const Id u = v1.ultimo_id;
  // With u = 2^64 - 3 the accounts get 2^64 - 2 and 2^64 - 1; with u = 2^64 - 2, u + 2 would wrap
  // to 0 and reuse an identifier.
  if (u > std::numeric_limits<Id>::max() - 2) {
    return ErrorDatos(fmt::format(
        "El último identificador de los datos ({}) no deja lugar para las dos cuentas de efectivo", u));
  }
  const Id de_ella = u + 1;
  const Id de_yo = u + 2;
  // Only Persona::Ella maps to her account; every other value maps to Yo's.
  auto efectivo_de = [&](Persona p) { return p == Persona::Ella ? de_ella : de_yo; };

  Libro l;
  l.version = 2;
  // The counter moves past both new accounts, so the next identifier handed out cannot collide
  // with them.
  l.ultimo_id = de_yo;
  l.nombre_ella = std::move(v1.nombre_ella);
  l.nombre_yo = std::move(v1.nombre_yo);
  l.cuentas = {
      Cuenta{de_ella, "Efectivo", TipoCuenta::Efectivo, Persona::Ella},
      Cuenta{de_yo, "Efectivo", TipoCuenta::Efectivo, Persona::Yo},
  };

  l.gastos.reserve(v1.gastos.size());
  for (auto& g : v1.gastos) {
    // salio starts empty and gets one Parte for each nonzero share, Ella's first. A gasto with
    // both shares at zero keeps an empty salio.
    Gasto& n = l.gastos.emplace_back(Gasto{g.id, g.fecha, std::move(g.detalle), std::move(g.lugar), {}, g.prestado});
    if (g.de_ella != 0) n.salio.push_back(Parte{de_ella, g.de_ella});
    if (g.mio != 0) n.salio.push_back(Parte{de_yo, g.mio});
  }

  l.ingresos.reserve(v1.ingresos.size());
  for (auto& i : v1.ingresos) {
    l.ingresos.push_back(Ingreso{i.id, i.fecha, efectivo_de(i.persona), i.tipo, i.monto, std::move(i.nota)});
  }

  l.deudas.reserve(v1.deudas.size());
  for (auto& d : v1.deudas) {
    // The Deuda is filled field by field, so any field not assigned below keeps the value
    // emplace_back gave it. That includes entro_a when the old debt had none.
    Deuda& n = l.deudas.emplace_back();
    n.id = d.id;
    n.fecha = d.fecha;
    n.acreedor = std::move(d.acreedor);
    n.motivo = std::move(d.motivo);
    n.monto = d.monto;
    n.vence = d.vence;
    n.gasto_id = d.gasto_id;
    if (d.entro_a) n.entro_a = efectivo_de(*d.entro_a);
    n.pagos.reserve(d.pagos.size());
    for (const auto& p : d.pagos) n.pagos.push_back(Pago{p.id, p.fecha, p.monto, efectivo_de(p.de)});
  }

  l.ajustes.reserve(v1.ajustes.size());
  for (const auto& a : v1.ajustes) l.ajustes.push_back(Ajuste{a.id, a.fecha, efectivo_de(a.persona), a.monto});
  return l;
}

ResultadoDatos<Libro> leer_documento_v1(ValorJson raiz) {
  // Any root that is not an array, including a scalar, goes to leer_v1, which reports the expected
  // "struct V1".
  auto v1 = raiz.es_arreglo() ? leer_v1_posicional(raiz) : leer_v1(raiz);
  // A reading error is passed on unchanged; migration runs only on a fully read V1.
  if (!v1) return std::move(v1).error();
  return migrar_v1(std::move(v1).valor());
}

}  // namespace tarvelo
