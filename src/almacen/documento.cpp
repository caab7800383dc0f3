#include "almacen/documento.hpp"

#include "almacen/valores_json.hpp"

namespace tarvelo::json {

// Each table lists the record's keys in writing order, which is also its array form.

template <>
struct Estructura<Cuenta> {
  static constexpr std::string_view nombre = "Cuenta";
  static constexpr std::array campos{
      campo<&Cuenta::id>("id"),
      campo<&Cuenta::nombre>("nombre"),
      campo<&Cuenta::tipo>("tipo"),
      campo<&Cuenta::dueno>("dueno"),
  };
};

template <>
struct Estructura<Parte> {
  static constexpr std::string_view nombre = "Parte";
  static constexpr std::array campos{
      campo<&Parte::cuenta>("cuenta"),
      campo<&Parte::monto>("monto"),
  };
};

template <>
struct Estructura<Gasto> {
  static constexpr std::string_view nombre = "Gasto";
  static constexpr std::array campos{
      campo<&Gasto::id>("id"),
      campo<&Gasto::fecha>("fecha"),
      campo<&Gasto::detalle>("detalle"),
      campo<&Gasto::lugar>("lugar"),
      campo<&Gasto::salio>("salio"),
      campo<&Gasto::prestado>("prestado"),
  };
};

template <>
struct Estructura<Ingreso> {
  static constexpr std::string_view nombre = "Ingreso";
  static constexpr std::array campos{
      campo<&Ingreso::id>("id"),
      campo<&Ingreso::fecha>("fecha"),
      campo<&Ingreso::cuenta>("cuenta"),
      campo<&Ingreso::tipo>("tipo"),
      campo<&Ingreso::monto>("monto"),
      campo<&Ingreso::nota>("nota"),
  };
};

template <>
struct Estructura<Pago> {
  static constexpr std::string_view nombre = "Pago";
  static constexpr std::array campos{
      campo<&Pago::id>("id"),
      campo<&Pago::fecha>("fecha"),
      campo<&Pago::monto>("monto"),
      campo<&Pago::de>("de"),
  };
};

// The keys that may be missing keep the defaults of `Deuda`: no date, purchase, account or
// card, one installment, none paid before. An array may leave out only "tarjeta", "cuotas"
// and "cuotas_previas", and never "pagos" after them, so every debt array needs all twelve.
template <>
struct Estructura<Deuda> {
  static constexpr std::string_view nombre = "Deuda";
  static constexpr std::array campos{
      campo<&Deuda::id>("id"),
      campo<&Deuda::fecha>("fecha"),
      campo<&Deuda::acreedor>("acreedor"),
      campo<&Deuda::motivo>("motivo"),
      campo<&Deuda::monto>("monto"),
      campo<&Deuda::vence>("vence", Falta::SoloComoClave),
      campo<&Deuda::gasto_id>("gasto_id", Falta::SoloComoClave),
      campo<&Deuda::entro_a>("entro_a", Falta::SoloComoClave),
      campo<&Deuda::tarjeta>("tarjeta", Falta::Permitida),
      campo<&Deuda::cuotas>("cuotas", Falta::Permitida),
      campo<&Deuda::cuotas_previas>("cuotas_previas", Falta::Permitida),
      campo<&Deuda::pagos>("pagos"),
  };
};

template <>
struct Estructura<Ajuste> {
  static constexpr std::string_view nombre = "Ajuste";
  static constexpr std::array campos{
      campo<&Ajuste::id>("id"),
      campo<&Ajuste::fecha>("fecha"),
      campo<&Ajuste::cuenta>("cuenta"),
      campo<&Ajuste::monto>("monto"),
  };
};

template <>
struct Estructura<Pase> {
  static constexpr std::string_view nombre = "Pase";
  static constexpr std::array campos{
      campo<&Pase::id>("id"),
      campo<&Pase::fecha>("fecha"),
      campo<&Pase::de>("de"),
      campo<&Pase::a>("a"),
      campo<&Pase::monto>("monto"),
  };
};

// Every key of the book may be missing; it then keeps the value of `libro_nuevo`.
template <>
struct Estructura<Libro> {
  static constexpr std::string_view nombre = "Libro";
  static constexpr std::array campos{
      campo<&Libro::version>("version", Falta::Permitida),
      campo<&Libro::ultimo_id>("ultimo_id", Falta::Permitida),
      campo<&Libro::nombre_ella>("nombre_ella", Falta::Permitida),
      campo<&Libro::nombre_yo>("nombre_yo", Falta::Permitida),
      campo<&Libro::cuentas>("cuentas", Falta::Permitida),
      campo<&Libro::gastos>("gastos", Falta::Permitida),
      campo<&Libro::ingresos>("ingresos", Falta::Permitida),
      campo<&Libro::deudas>("deudas", Falta::Permitida),
      campo<&Libro::ajustes>("ajustes", Falta::Permitida),
      campo<&Libro::pases>("pases", Falta::Permitida),
  };
};

}  // namespace tarvelo::json

namespace tarvelo {

namespace {

// Rough bytes per record as written, texts included, so the text is laid out without
// regrowing: growing doubles the room, and a book with one huge text would then need
// twice its size.
std::size_t tamano_estimado(const Libro& l) {
  std::size_t n = 512 + l.nombre_ella.size() + l.nombre_yo.size() + 170 * l.ajustes.size() + 200 * l.pases.size();
  for (const auto& c : l.cuentas) n += 120 + c.nombre.size();
  for (const auto& i : l.ingresos) n += 250 + i.nota.size();
  for (const auto& g : l.gastos) n += 240 + 90 * g.salio.size() + g.detalle.size() + g.lugar.size();
  for (const auto& d : l.deudas) n += 420 + 170 * d.pagos.size() + d.acreedor.size() + d.motivo.size();
  return n;
}

}  // namespace

void escribir_libro(const Libro& libro, std::string& salida) {
  salida.reserve(salida.size() + tamano_estimado(libro));
  EscritorJson w(salida);
  json::escribir(w, libro);
}

ResultadoDatos<Libro> leer_libro(ValorJson objeto) {
  std::string error;
  if (!objeto.es_objeto()) return ErrorDatos(json::tipo_invalido(objeto, "struct Libro"));
  Libro libro = libro_nuevo();
  if (!json::leer_registro(objeto, libro, error)) return ErrorDatos(std::move(error));
  return libro;
}

}  // namespace tarvelo
