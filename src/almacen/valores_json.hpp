#pragma once
// How every value of the data document is written and read, shared by the current layout
// and version 1: integers within their type's range, texts, dates, optional values,
// enumerations by variant name, and records, whose keys are listed once in an
// `Estructura<R>` table that drives both the writer and the readers.
//
// Readers return true, or false with the reason in `error`; the first failure ends the
// reading. The reasons use the wording of common JSON readers ("missing field `id`",
// "invalid type: string \"x\", expected u64"), since no key or variant is translated.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "almacen/arbol_json.hpp"
#include "modelo/libro.hpp"

namespace tarvelo {

// Appends pretty-printed JSON to a string: members and elements one per line, indented two
// spaces per level, "[]" for an empty array, no trailing spaces. It writes through a raw
// cursor into the string's spare room, which keeps a 15 MB book well within a save's time.
class EscritorJson {
 public:
  explicit EscritorJson(std::string& salida) : s_(salida), n_(salida.size()) {}
  ~EscritorJson() { s_.resize(n_); }  // `salida` ends at what was written
  EscritorJson(const EscritorJson&) = delete;
  EscritorJson& operator=(const EscritorJson&) = delete;

  void abrir_objeto();
  void abrir_arreglo();
  void cerrar();  // the innermost open object or array
  void clave(std::string_view k);
  void entero(std::uint64_t v);
  void entero(std::int64_t v);
  void nulo();
  void texto(std::string_view t);
  void fecha(Fecha f);
  void fecha_hora(FechaHora f);

 private:
  // Where `bytes` more bytes may go.
  char* lugar(std::size_t bytes) {
    if (s_.size() - n_ < bytes) crecer(bytes);
    return s_.data() + n_;
  }
  void crecer(std::size_t bytes);
  void hasta(const char* fin) { n_ = static_cast<std::size_t>(fin - s_.data()); }
  std::size_t sangria() const { return 2 * es_arreglo_.size(); }
  // Where a value of at most `bytes` bytes goes, after the comma and line break that an
  // array element starts with.
  char* antes_del_valor(std::size_t bytes);
  char* separar(char* p);  // the comma before all but the first member or element
  // Writes a line break and `ancho` spaces; it needs `largo_de_linea + ancho` bytes of room.
  char* nueva_linea(char* p, std::size_t ancho);
  static constexpr std::size_t largo_de_linea = 16;
  // Room enough for `t` as a JSON string's contents.
  static std::size_t largo_escapado(std::string_view t);

  std::string& s_;
  std::size_t n_;                          // bytes written so far
  std::vector<std::uint8_t> es_arreglo_;  // the open containers, innermost last
  bool vacio_ = true;                      // the innermost container has nothing yet
};

namespace json {

// What a value is, in the words of reading errors: "integer `5`", "string \"x\"", "map".
std::string descripcion(ValorJson v);
std::string tipo_invalido(ValorJson v, std::string_view esperado);

bool leer(ValorJson v, std::uint64_t& destino, std::string& error);
bool leer(ValorJson v, std::int64_t& destino, std::string& error);
bool leer(ValorJson v, std::uint32_t& destino, std::string& error);
bool leer(ValorJson v, std::string& destino, std::string& error);
bool leer(ValorJson v, FechaHora& destino, std::string& error);
bool leer(ValorJson v, Fecha& destino, std::string& error);
// Enumerations: the variant name as a string, or an object whose one key is the name and
// whose value is null.
bool leer(ValorJson v, Persona& destino, std::string& error);
bool leer(ValorJson v, TipoCuenta& destino, std::string& error);
bool leer(ValorJson v, TipoIngreso& destino, std::string& error);

void escribir(EscritorJson& w, std::uint64_t v);
void escribir(EscritorJson& w, std::int64_t v);
void escribir(EscritorJson& w, std::uint32_t v);
void escribir(EscritorJson& w, const std::string& v);
void escribir(EscritorJson& w, FechaHora v);
void escribir(EscritorJson& w, Fecha v);
void escribir(EscritorJson& w, Persona v);
void escribir(EscritorJson& w, TipoCuenta v);
void escribir(EscritorJson& w, TipoIngreso v);

// When a field may be left out; when it is, it keeps the value the record started with.
enum class Falta : std::uint8_t {
  Prohibida,
  SoloComoClave,  // the key may be missing from the object form, never a position of the array form
  Permitida,      // in both forms (the array may end before it)
};

// A record's keys, in writing order, which is also the order of its array form.
template <class R>
struct Campo {
  std::string_view clave;
  bool (*leer)(ValorJson, R&, std::string&);
  void (*escribir)(EscritorJson&, const R&);
  Falta falta;
};

// Specialised for each record: `nombre` ("Cuenta") and `campos`, an array of `Campo<R>`.
template <class R>
struct Estructura;

template <class R>
concept EsRegistro = requires { Estructura<R>::campos; };

template <class T>
bool leer(ValorJson v, std::optional<T>& destino, std::string& error);
template <class T, class A>
bool leer(ValorJson v, std::vector<T, A>& destino, std::string& error);
template <EsRegistro R>
bool leer(ValorJson v, R& destino, std::string& error);
template <EsRegistro R>
bool leer_registro(ValorJson objeto, R& destino, std::string& error);
template <EsRegistro R>
bool leer_registro_posicional(ValorJson arreglo, R& destino, std::string& error);

template <class T>
void escribir(EscritorJson& w, const std::optional<T>& v);
template <class T, class A>
void escribir(EscritorJson& w, const std::vector<T, A>& v);
template <EsRegistro R>
void escribir(EscritorJson& w, const R& r);

template <class>
struct MiembroDe;
template <class R, class T>
struct MiembroDe<T R::*> {
  using Registro = R;
};

template <auto M>
bool leer_miembro(ValorJson v, typename MiembroDe<decltype(M)>::Registro& r, std::string& error) {
  return leer(v, r.*M, error);
}
template <auto M>
void escribir_miembro(EscritorJson& w, const typename MiembroDe<decltype(M)>::Registro& r) {
  escribir(w, r.*M);
}

// One row of a record's table: `campo<&Cuenta::id>("id")`.
template <auto M>
constexpr Campo<typename MiembroDe<decltype(M)>::Registro> campo(std::string_view clave,
                                                                 Falta falta = Falta::Prohibida) {
  return {clave, &leer_miembro<M>, &escribir_miembro<M>, falta};
}

std::string falta_campo(std::string_view clave);
std::string largo_invalido(std::size_t largo, std::string_view esperado);
std::string largo_de_registro(std::size_t largo, std::string_view nombre, std::size_t campos);

template <class T>
bool leer(ValorJson v, std::optional<T>& destino, std::string& error) {
  if (v.es_nulo()) {
    destino.reset();
    return true;
  }
  return leer(v, destino.emplace(), error);
}

template <class T, class A>
bool leer(ValorJson v, std::vector<T, A>& destino, std::string& error) {
  if (!v.es_arreglo()) {
    error = tipo_invalido(v, "a sequence");
    return false;
  }
  destino.clear();
  destino.reserve(v.cantidad());
  for (ValorJson elemento : v.elementos()) {
    if (!leer(elemento, destino.emplace_back(), error)) return false;
  }
  return true;
}

template <EsRegistro R>
bool leer(ValorJson v, R& destino, std::string& error) {
  if (v.es_objeto()) return leer_registro(v, destino, error);
  if (v.es_arreglo()) return leer_registro_posicional(v, destino, error);
  error = tipo_invalido(v, "struct " + std::string(Estructura<R>::nombre));
  return false;
}

// Members in document order; a repeated key keeps its last value, read where the key first
// appeared. Keys that name no field are skipped. Missing keys are reported after all values.
template <EsRegistro R>
bool leer_registro(ValorJson objeto, R& destino, std::string& error) {
  constexpr auto& campos = Estructura<R>::campos;
  constexpr std::size_t n = campos.size();
  std::array<std::optional<ValorJson>, n> valores{};
  std::array<std::size_t, n> orden{};
  std::size_t vistos = 0;
  std::size_t proximo = 0;  // keys mostly come in writing order: the search starts after the last one found
  for (auto [clave, valor] : objeto.miembros()) {
    for (std::size_t intento = 0, k = proximo; intento < n; ++intento, k = k + 1 == n ? 0 : k + 1) {
      if (campos[k].clave != clave) continue;
      if (!valores[k]) orden[vistos++] = k;
      valores[k] = valor;
      proximo = k + 1 == n ? 0 : k + 1;
      break;
    }
  }
  for (std::size_t i = 0; i < vistos; ++i) {
    if (!campos[orden[i]].leer(*valores[orden[i]], destino, error)) return false;
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (!valores[k] && campos[k].falta == Falta::Prohibida) {
      error = falta_campo(campos[k].clave);
      return false;
    }
  }
  return true;
}

// The values in key order. The array may end early only where every position left out is
// `Falta::Permitida`; else the first that is not is named.
template <EsRegistro R>
bool leer_registro_posicional(ValorJson arreglo, R& destino, std::string& error) {
  constexpr auto& campos = Estructura<R>::campos;
  std::size_t i = 0;
  for (ValorJson elemento : arreglo.elementos()) {
    if (i == campos.size()) {
      error = largo_invalido(arreglo.cantidad(), "fewer elements in array");
      return false;
    }
    if (!campos[i].leer(elemento, destino, error)) return false;
    ++i;
  }
  for (; i < campos.size(); ++i) {
    if (campos[i].falta != Falta::Permitida) {
      error = largo_de_registro(i, Estructura<R>::nombre, campos.size());
      return false;
    }
  }
  return true;
}

template <class T>
void escribir(EscritorJson& w, const std::optional<T>& v) {
  if (v) {
    escribir(w, *v);
  } else {
    w.nulo();
  }
}

template <class T, class A>
void escribir(EscritorJson& w, const std::vector<T, A>& v) {
  w.abrir_arreglo();
  for (const T& x : v) escribir(w, x);
  w.cerrar();
}

template <EsRegistro R>
void escribir(EscritorJson& w, const R& r) {
  w.abrir_objeto();
  for (const auto& c : Estructura<R>::campos) {
    w.clave(c.clave);
    c.escribir(w, r);
  }
  w.cerrar();
}

}  // namespace json
}  // namespace tarvelo
