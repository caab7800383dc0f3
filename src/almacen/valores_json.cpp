#include "almacen/valores_json.hpp"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "almacen/fecha_iso.hpp"

namespace tarvelo {

void EscritorJson::nueva_linea() {
  s_ += '\n';
  s_.append(2 * es_arreglo_.size(), ' ');
}

void EscritorJson::antes_del_valor() {
  if (es_arreglo_.empty() || !es_arreglo_.back()) return;  // after a key, or the top level
  if (!vacio_) s_ += ',';
  nueva_linea();
  vacio_ = false;
}

void EscritorJson::abrir_objeto() {
  antes_del_valor();
  s_ += '{';
  es_arreglo_.push_back(false);
  vacio_ = true;
}

void EscritorJson::abrir_arreglo() {
  antes_del_valor();
  s_ += '[';
  es_arreglo_.push_back(true);
  vacio_ = true;
}

void EscritorJson::cerrar() {
  const bool arreglo = es_arreglo_.back();
  es_arreglo_.pop_back();
  if (!vacio_) nueva_linea();
  s_ += arreglo ? ']' : '}';
  vacio_ = false;  // the container that held this one has it now
}

void EscritorJson::clave(std::string_view k) {
  if (!vacio_) s_ += ',';
  nueva_linea();
  vacio_ = false;
  texto(k);
  s_ += ": ";
}

void EscritorJson::entero(std::uint64_t v) {
  antes_del_valor();
  char buf[24];
  s_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void EscritorJson::entero(std::int64_t v) {
  antes_del_valor();
  char buf[24];
  s_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void EscritorJson::nulo() {
  antes_del_valor();
  s_ += "null";
}

void EscritorJson::fecha(Fecha f) {
  antes_del_valor();
  s_ += '"';
  escribir_fecha_iso(s_, f);
  s_ += '"';
}

void EscritorJson::fecha_hora(FechaHora f) {
  antes_del_valor();
  s_ += '"';
  escribir_fecha_hora_iso(s_, f);
  s_ += '"';
}

// Quote and backslash escaped, the control characters below 32 as \b \t \n \f \r or
// \u00XX; everything else, DEL and every non-ASCII byte included, as it is.
void EscritorJson::texto(std::string_view t) {
  antes_del_valor();
  static constexpr char hex[] = "0123456789abcdef";
  s_ += '"';
  std::size_t tramo = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    s_.append(t.data() + tramo, i - tramo);
    tramo = i + 1;
    switch (c) {
      case '"': s_ += "\\\""; break;
      case '\\': s_ += "\\\\"; break;
      case '\b': s_ += "\\b"; break;
      case '\t': s_ += "\\t"; break;
      case '\n': s_ += "\\n"; break;
      case '\f': s_ += "\\f"; break;
      case '\r': s_ += "\\r"; break;
      default:
        s_ += "\\u00";
        s_ += hex[c >> 4];
        s_ += hex[c & 0xF];
    }
  }
  s_.append(t.data() + tramo, t.size() - tramo);
  s_ += '"';
}

namespace json {

namespace {

constexpr std::array<std::string_view, 2> nombres_persona{"Ella", "Yo"};
constexpr std::array<std::string_view, 4> nombres_tipo_cuenta{"Efectivo", "Banco", "Billetera", "Tarjeta"};
constexpr std::array<std::string_view, 3> nombres_tipo_ingreso{"Sueldo", "Otro", "SaldoInicial"};

std::string valor_invalido(ValorJson v, std::string_view esperado) {
  return fmt::format("invalid value: {}, expected {}", descripcion(v), esperado);
}

// "`Ella` or `Yo`", "one of `Sueldo`, `Otro`, `SaldoInicial`".
std::string lista_de_variantes(std::span<const std::string_view> nombres) {
  if (nombres.size() == 2) return fmt::format("`{}` or `{}`", nombres[0], nombres[1]);
  return fmt::format("one of `{}`", fmt::join(nombres, "`, `"));
}

bool leer_variante(ValorJson v, std::span<const std::string_view> nombres, std::size_t& indice, std::string& error) {
  std::string_view nombre;
  if (v.tipo() == TipoJson::Texto) {
    nombre = v.texto();
  } else if (v.es_objeto()) {
    if (v.cantidad() != 1) {
      error = "invalid value: map, expected map with a single key";
      return false;
    }
    nombre = (*v.miembros().begin()).clave;
  } else {
    error = tipo_invalido(v, "string or map");
    return false;
  }
  for (indice = 0; indice < nombres.size(); ++indice) {
    if (nombres[indice] == nombre) break;
  }
  if (indice == nombres.size()) {
    error = fmt::format("unknown variant `{}`, expected {}", nombre, lista_de_variantes(nombres));
    return false;
  }
  if (v.es_objeto()) {
    const ValorJson unidad = (*v.miembros().begin()).valor;
    if (!unidad.es_nulo()) {
      error = tipo_invalido(unidad, "unit");
      return false;
    }
  }
  return true;
}

template <class E, std::size_t N>
bool leer_enumeracion(ValorJson v, const std::array<std::string_view, N>& nombres, E& destino, std::string& error) {
  std::size_t i = 0;
  if (!leer_variante(v, nombres, i, error)) return false;
  destino = static_cast<E>(i);
  return true;
}

}  // namespace

std::string descripcion(ValorJson v) {
  switch (v.tipo()) {
    case TipoJson::Nulo: return "null";
    case TipoJson::Falso: return "boolean `false`";
    case TipoJson::Verdadero: return "boolean `true`";
    case TipoJson::Entero:
      if (auto s = v.entero_sin_signo()) return fmt::format("integer `{}`", *s);
      if (auto c = v.entero_con_signo()) return fmt::format("integer `{}`", *c);
      return fmt::format("integer `{}`", v.numero_escrito());
    case TipoJson::Numero: return fmt::format("floating point `{}`", v.numero_escrito());
    case TipoJson::Texto: return fmt::format("string \"{}\"", v.texto());
    case TipoJson::Arreglo: return "sequence";
    case TipoJson::Objeto: break;
  }
  return "map";
}

std::string tipo_invalido(ValorJson v, std::string_view esperado) {
  return fmt::format("invalid type: {}, expected {}", descripcion(v), esperado);
}

std::string falta_campo(std::string_view clave) { return fmt::format("missing field `{}`", clave); }

std::string largo_invalido(std::size_t largo, std::string_view esperado) {
  return fmt::format("invalid length {}, expected {}", largo, esperado);
}

std::string largo_de_registro(std::size_t largo, std::string_view nombre, std::size_t campos) {
  return largo_invalido(largo, fmt::format("struct {} with {} elements", nombre, campos));
}

bool leer(ValorJson v, std::uint64_t& destino, std::string& error) {
  if (auto n = v.entero_sin_signo()) {
    destino = *n;
    return true;
  }
  error = v.tipo() == TipoJson::Entero ? valor_invalido(v, "u64") : tipo_invalido(v, "u64");
  return false;
}

bool leer(ValorJson v, std::int64_t& destino, std::string& error) {
  if (auto n = v.entero_con_signo()) {
    destino = *n;
    return true;
  }
  error = v.tipo() == TipoJson::Entero ? valor_invalido(v, "i64") : tipo_invalido(v, "i64");
  return false;
}

bool leer(ValorJson v, std::uint32_t& destino, std::string& error) {
  const auto n = v.entero_sin_signo();
  if (n && *n <= std::numeric_limits<std::uint32_t>::max()) {
    destino = static_cast<std::uint32_t>(*n);
    return true;
  }
  error = v.tipo() == TipoJson::Entero ? valor_invalido(v, "u32") : tipo_invalido(v, "u32");
  return false;
}

bool leer(ValorJson v, std::string& destino, std::string& error) {
  if (v.tipo() != TipoJson::Texto) {
    error = tipo_invalido(v, "a string");
    return false;
  }
  destino.assign(v.texto());
  return true;
}

bool leer(ValorJson v, FechaHora& destino, std::string& error) {
  if (v.tipo() != TipoJson::Texto) {
    error = tipo_invalido(v, "a formatted date and time string");
    return false;
  }
  auto r = leer_fecha_hora_iso(v.texto());
  if (!r) {
    error = r.error();
    return false;
  }
  destino = *r;
  return true;
}

bool leer(ValorJson v, Fecha& destino, std::string& error) {
  if (v.tipo() != TipoJson::Texto) {
    error = tipo_invalido(v, "a formatted date string");
    return false;
  }
  auto r = leer_fecha_iso(v.texto());
  if (!r) {
    error = r.error();
    return false;
  }
  destino = *r;
  return true;
}

bool leer(ValorJson v, Persona& destino, std::string& error) {
  return leer_enumeracion(v, nombres_persona, destino, error);
}
bool leer(ValorJson v, TipoCuenta& destino, std::string& error) {
  return leer_enumeracion(v, nombres_tipo_cuenta, destino, error);
}
bool leer(ValorJson v, TipoIngreso& destino, std::string& error) {
  return leer_enumeracion(v, nombres_tipo_ingreso, destino, error);
}

void escribir(EscritorJson& w, std::uint64_t v) { w.entero(v); }
void escribir(EscritorJson& w, std::int64_t v) { w.entero(v); }
void escribir(EscritorJson& w, std::uint32_t v) { w.entero(std::uint64_t{v}); }
void escribir(EscritorJson& w, const std::string& v) { w.texto(v); }
void escribir(EscritorJson& w, FechaHora v) { w.fecha_hora(v); }
void escribir(EscritorJson& w, Fecha v) { w.fecha(v); }
void escribir(EscritorJson& w, Persona v) { w.texto(nombres_persona[static_cast<std::size_t>(v)]); }
void escribir(EscritorJson& w, TipoCuenta v) { w.texto(nombres_tipo_cuenta[static_cast<std::size_t>(v)]); }
void escribir(EscritorJson& w, TipoIngreso v) { w.texto(nombres_tipo_ingreso[static_cast<std::size_t>(v)]); }

}  // namespace json
}  // namespace tarvelo
