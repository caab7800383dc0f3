/*
 * Lays out the book's JSON text and reads its scalar values. Each piece `EscritorJson` writes
 * first asks `lugar` for room for its worst-case length, writes through the returned pointer, then
 * hands its end to `hasta`. A stack of container kinds plus the `vacio_` flag decide commas, line
 * breaks and indents. So every `abrir_*` needs one matching `cerrar`, and an object member is a
 * `clave` followed by one value. The `json` readers turn one parsed value into a number, text,
 * date or enumeration; on failure they leave a message in a fixed wording built from
 * `descripcion`.
 */
#include "almacen/valores_json.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "almacen/fecha_iso.hpp"

namespace tarvelo {

// Opens room a slice at a time rather than to the whole capacity: the zero-filling that
// resize does then stays in the cache that the writing right after it uses.
void EscritorJson::crecer(std::size_t bytes) {
  // The string's size is only a zero-filled window past `n_`, never the whole capacity: with
  // capacity 1 MB and n_ = 0, asking for 10 bytes resizes to 64 KiB + 10. When room runs short,
  // the capacity at least doubles.
  constexpr std::size_t tramo = 64 * 1024;
  if (s_.capacity() - n_ < bytes) s_.reserve(std::max(2 * s_.capacity(), n_ + bytes));
  s_.resize(std::min(s_.capacity(), n_ + bytes + tramo));
}

char* EscritorJson::separar(char* p) {
  // `vacio_` is true only before the first entry of the innermost container, so that entry gets no
  // comma.
  if (!vacio_) *p++ = ',';
  vacio_ = false;
  return p;
}

// The usual depths are one fixed-size copy, whose spare spaces the next bytes cover.
char* EscritorJson::nueva_linea(char* p, std::size_t ancho) {
  // A newline and 15 spaces, so `largo_de_linea` is 16. For ancho 4 all 16 bytes are copied but
  // the pointer moves 5. Callers must therefore ask room for the full 16 bytes however shallow the
  // indent.
  static constexpr char linea[largo_de_linea + 1] = "\n               ";
  static_assert(sizeof linea == largo_de_linea + 1 && linea[largo_de_linea - 1] == ' ');
  if (ancho < largo_de_linea) {
    std::memcpy(p, linea, largo_de_linea);
    return p + 1 + ancho;
  }
  *p++ = '\n';
  std::memset(p, ' ', ancho);
  return p + ancho;
}

char* EscritorJson::antes_del_valor(std::size_t bytes) {
  if (es_arreglo_.empty() || !es_arreglo_.back()) return lugar(bytes);  // after a key, or the top level
  const std::size_t ancho = sangria();
  // In an array every value starts its own line, after a comma unless it is the first. The room
  // covers the comma, the full line copy, the indent and the value.
  return nueva_linea(separar(lugar(1 + largo_de_linea + ancho + bytes)), ancho);
}

void EscritorJson::abrir_objeto() {
  char* p = antes_del_valor(1);
  *p++ = '{';
  hasta(p);
  // The stack entry tells later values that they sit after a key, not on their own line.
  es_arreglo_.push_back(false);
  vacio_ = true;
}

void EscritorJson::abrir_arreglo() {
  char* p = antes_del_valor(1);
  *p++ = '[';
  hasta(p);
  es_arreglo_.push_back(true);
  vacio_ = true;
}

void EscritorJson::cerrar() {
  // Popping before `sangria` gives the closing bracket its parent's indent; an empty container
  // stays on one line as "{}" or "[]".
  const bool arreglo = es_arreglo_.back();
  es_arreglo_.pop_back();
  const std::size_t ancho = sangria();
  char* p = lugar(1 + largo_de_linea + ancho);
  if (!vacio_) p = nueva_linea(p, ancho);
  *p++ = arreglo ? ']' : '}';
  hasta(p);
  vacio_ = false;  // the container that held this one has it now
}

void EscritorJson::clave(std::string_view k) {
  const std::size_t ancho = sangria();
  // Room: comma, line copy, indent, opening quote, the key and the three bytes of "\": ".
  char* p = nueva_linea(separar(lugar(1 + largo_de_linea + ancho + 1 + k.size() + 3)), ancho);
  // Keys are the program's own ASCII names: nothing to escape.
  *p++ = '"';
  std::memcpy(p, k.data(), k.size());
  p += k.size();
  std::memcpy(p, "\": ", 3);
  hasta(p + 3);
}

void EscritorJson::entero(std::uint64_t v) {
  // 24 bytes hold any 64-bit integer: 20 digits unsigned, or a sign and 19 digits.
  char* p = antes_del_valor(24);
  hasta(std::to_chars(p, p + 24, v).ptr);
}

void EscritorJson::entero(std::int64_t v) {
  char* p = antes_del_valor(24);
  hasta(std::to_chars(p, p + 24, v).ptr);
}

void EscritorJson::nulo() {
  char* p = antes_del_valor(4);
  std::memcpy(p, "null", 4);
  hasta(p + 4);
}

void EscritorJson::fecha(Fecha f) {
  char* p = antes_del_valor(largo_maximo_iso + 2);
  *p++ = '"';
  p = escribir_fecha_iso(p, f);
  *p++ = '"';
  hasta(p);
}

void EscritorJson::fecha_hora(FechaHora f) {
  char* p = antes_del_valor(largo_maximo_iso + 2);
  *p++ = '"';
  p = escribir_fecha_hora_iso(p, f);
  *p++ = '"';
  hasta(p);
}

namespace {

// The bytes each byte takes once escaped, less one: 5 for \u00XX, 1 for the two-letter escapes.
constexpr std::array<std::uint8_t, 256> extra_al_escapar = [] {
  std::array<std::uint8_t, 256> extra{};
  for (int c = 0; c < 0x20; ++c) extra[c] = 5;
  for (const unsigned char c : {'"', '\\', '\b', '\t', '\n', '\f', '\r'}) extra[c] = 1;
  return extra;
}();

}  // namespace

// Short texts take the worst case, six bytes a byte, which costs less than counting; a long
// one is counted, so that a 200 MB note does not ask for 1.2 GB.
std::size_t EscritorJson::largo_escapado(std::string_view t) {
  constexpr std::size_t corto = 64;
  // A 100-byte text holding two newlines counts 100 + 2 = 102 bytes, where the worst case would
  // have asked for 600.
  if (t.size() <= corto) return 6 * t.size();
  std::size_t largo = t.size();
  for (const char c : t) largo += extra_al_escapar[static_cast<unsigned char>(c)];
  return largo;
}

// Quote and backslash escaped, the control characters below 32 as \b \t \n \f \r or
// \u00XX; everything else, DEL and every non-ASCII byte included, as it is.
void EscritorJson::texto(std::string_view t) {
  static constexpr char hex[] = "0123456789abcdef";
  char* p = antes_del_valor(2 + largo_escapado(t));
  *p++ = '"';
  for (const char ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != '"' && c != '\\') {
      *p++ = ch;
      continue;
    }
    *p++ = '\\';
    switch (c) {
      case '"': *p++ = '"'; break;
      case '\\': *p++ = '\\'; break;
      case '\b': *p++ = 'b'; break;
      case '\t': *p++ = 't'; break;
      case '\n': *p++ = 'n'; break;
      case '\f': *p++ = 'f'; break;
      case '\r': *p++ = 'r'; break;
      default:
        std::memcpy(p, "u00", 3);
        p[3] = hex[c >> 4];
        p[4] = hex[c & 0xF];
        p += 5;
    }
  }
  *p++ = '"';
  hasta(p);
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
  // A variant comes either as its bare name, "Ella", or as a map whose only key is the name and
  // whose value is null, {"Ella": null}.
  if (v.tipo() == TipoJson::Texto) {
    nombre = v.texto();
  } else if (v.es_objeto()) {
    // A key written twice is still one member, holding its last value.
    bool una_clave = v.cantidad() > 0;
    // An empty map and a map with two different keys get the same refusal.
    if (una_clave) nombre = (*v.miembros().begin()).clave;
    for (const auto& m : v.miembros()) una_clave = una_clave && m.clave == nombre;
    if (!una_clave) {
      error = "invalid value: map, expected map with a single key";
      return false;
    }
  } else {
    error = tipo_invalido(v, "string or map");
    return false;
  }
  // The position found in the table is the value the enumeration gets.
  for (indice = 0; indice < nombres.size(); ++indice) {
    if (nombres[indice] == nombre) break;
  }
  if (indice == nombres.size()) {
    error = fmt::format("unknown variant `{}`, expected {}", nombre, lista_de_variantes(nombres));
    return false;
  }
  // In map form the key must hold null: {"Yo": 1} gives "invalid type: integer `1`, expected
  // unit".
  if (v.es_objeto()) {
    const ValorJson unidad = *v.miembro(nombre);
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
  // The tables must list names in the enum's value order: the writers below index the same tables
  // by the enum's value, so reading and writing agree only while the order matches.
  destino = static_cast<E>(i);
  return true;
}

template <class T>
bool leer_fecha_escrita(ValorJson v, Resultado<T> (*lector)(std::string_view), std::string_view esperado, T& destino,
                        std::string& error) {
  if (v.tipo() != TipoJson::Texto) {
    error = tipo_invalido(v, esperado);
    return false;
  }
  auto r = lector(v.texto());
  if (!r) {
    // The date reader's refusal reason, such as "input is out of range", becomes the whole error.
    error = r.error();
    return false;
  }
  destino = *r;
  return true;
}

}  // namespace

std::string descripcion(ValorJson v) {
  switch (v.tipo()) {
    case TipoJson::Nulo: return "null";
    case TipoJson::Falso: return "boolean `false`";
    case TipoJson::Verdadero: return "boolean `true`";
    case TipoJson::Entero:
      // Shown as unsigned when it fits, else as signed, else by its text as written, for integers
      // too large for either.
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
  // An integer that does not fit is a wrong value, anything else a wrong type: "x" gives "invalid
  // type: string "x", expected u64".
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
  // 4294967296 fits u64 but not u32, so it gives an invalid value rather than an invalid type.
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
  return leer_fecha_escrita(v, leer_fecha_hora_iso, "a formatted date and time string", destino, error);
}

bool leer(ValorJson v, Fecha& destino, std::string& error) {
  return leer_fecha_escrita(v, leer_fecha_iso, "a formatted date string", destino, error);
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
// Widened to go through the unsigned 64-bit writer.
void escribir(EscritorJson& w, std::uint32_t v) { w.entero(std::uint64_t{v}); }
void escribir(EscritorJson& w, const std::string& v) { w.texto(v); }
void escribir(EscritorJson& w, FechaHora v) { w.fecha_hora(v); }
void escribir(EscritorJson& w, Fecha v) { w.fecha(v); }
void escribir(EscritorJson& w, Persona v) { w.texto(nombres_persona[static_cast<std::size_t>(v)]); }
void escribir(EscritorJson& w, TipoCuenta v) { w.texto(nombres_tipo_cuenta[static_cast<std::size_t>(v)]); }
void escribir(EscritorJson& w, TipoIngreso v) { w.texto(nombres_tipo_ingreso[static_cast<std::size_t>(v)]); }

}  // namespace json
}  // namespace tarvelo
