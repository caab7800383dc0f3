#pragma once
// A JSON text parsed whole into a compact tree: object members in document order, each
// string decoded once, numbers kept as written. Several times faster and smaller than a
// general-purpose DOM, which matters for a ten-year book of some 15 MB.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "almacen/error.hpp"
#include "base/memoria_grande.hpp"

namespace tarvelo {

enum class TipoJson : std::uint8_t { Nulo, Falso, Verdadero, Entero, Numero, Texto, Arreglo, Objeto };

// How the tree is held: one flat array of eight-byte nodes, each container followed by what
// it holds, and strings viewed in the text wherever they had no escapes to decode.
namespace detalle_json {

enum class Clase : std::uint8_t {
  Nulo,
  Falso,
  Verdadero,
  Positivo,  // dato: the value, below 2^32
  Negativo,  // dato: the value's magnitude, below 2^32
  Escrito,   // any other integer, read again from the text when asked; dato: offset in the text
  Decimal,   // fraction or exponent; dato: offset in the text
  Texto,     // no escapes; dato: offset in the text
  Decodificado,  // had escapes; dato: offset in `decodificado`
  Arreglo,   // dato: index of the node after everything it holds
  Objeto,    // the same; its nodes alternate key and value
};

// The class sits in the top four bits of `largo_y_clase`, a length or count in the rest; a
// length that does not fit there (only a document of hundreds of megabytes has one) is kept
// in `Datos::largos` and the field holds `largo_aparte`.
inline constexpr unsigned bits_de_largo = 28;
inline constexpr std::uint32_t largo_aparte = (std::uint32_t{1} << bits_de_largo) - 1;

struct Nodo {
  std::uint32_t dato;
  std::uint32_t largo_y_clase;  // bytes of a text or number; elements or members of a container
};

struct Datos {
  TextoGrande texto;
  std::string decodificado;
  std::vector<Nodo, AsignadorGrande<Nodo>> nodos;
  std::unordered_map<std::uint32_t, std::uint32_t> largos;  // by node index
};

}  // namespace detalle_json

// One value of a tree; a light handle, valid as long as its `ArbolJson` lives
// (moving the tree keeps it valid).
class ValorJson {
 public:
  TipoJson tipo() const;
  bool es_objeto() const { return clase() == detalle_json::Clase::Objeto; }
  bool es_arreglo() const { return clase() == detalle_json::Clase::Arreglo; }
  bool es_nulo() const { return clase() == detalle_json::Clase::Nulo; }

  // An integer (no fraction, no exponent) that fits the type; none otherwise.
  std::optional<std::uint64_t> entero_sin_signo() const;
  std::optional<std::int64_t> entero_con_signo() const;
  // A number exactly as the document wrote it.
  std::string_view numero_escrito() const;
  // A string's bytes, escapes decoded (UTF-8). The parser placed it within its buffer.
  std::string_view texto() const {
    const detalle_json::Clase c = clase();
    if (c != detalle_json::Clase::Texto && c != detalle_json::Clase::Decodificado) return {};
    const char* fuente = c == detalle_json::Clase::Texto ? datos_->texto.data() : datos_->decodificado.data();
    return {fuente + dato(), largo()};
  }
  // Elements of an array, members of an object.
  std::size_t cantidad() const;

  // The value of the member with this key (the last one when the key repeats).
  std::optional<ValorJson> miembro(std::string_view clave) const;

  struct Miembro;
  // Walks an array's elements or an object's members in document order:
  // `for (auto v : a.elementos())`, `for (auto [clave, v] : o.miembros())`.
  class Elementos;
  class Miembros;
  Elementos elementos() const;
  Miembros miembros() const;

 private:
  friend class ArbolJson;
  ValorJson(const detalle_json::Datos* d, std::uint32_t i) : datos_(d), indice_(i) {}
  // Inline: reading a book asks these a few million times.
  const detalle_json::Nodo& nodo() const { return datos_->nodos[indice_]; }
  detalle_json::Clase clase() const {
    return static_cast<detalle_json::Clase>(nodo().largo_y_clase >> detalle_json::bits_de_largo);
  }
  std::uint32_t dato() const { return nodo().dato; }
  std::uint32_t largo() const {
    const std::uint32_t l = nodo().largo_y_clase & detalle_json::largo_aparte;
    return l == detalle_json::largo_aparte ? largo_aparte() : l;
  }
  std::uint32_t largo_aparte() const;
  // The bytes of a number or plain string as the document wrote them.
  std::string_view en_el_texto() const;
  // The value after this one and all it holds.
  ValorJson siguiente() const {
    const detalle_json::Clase c = clase();
    const bool contenedor = c == detalle_json::Clase::Arreglo || c == detalle_json::Clase::Objeto;
    return {datos_, contenedor ? dato() : indice_ + 1};
  }

  const detalle_json::Datos* datos_;
  std::uint32_t indice_;
};

struct ValorJson::Miembro {
  std::string_view clave;
  ValorJson valor;
};

class ValorJson::Elementos {
 public:
  class iterator {
   public:
    ValorJson operator*() const { return v_; }
    iterator& operator++() { v_ = v_.siguiente(); return *this; }
    bool operator==(const iterator& o) const { return v_.indice_ == o.v_.indice_; }
    ValorJson v_;
  };
  iterator begin() const { return {primero_}; }
  iterator end() const { return {fin_}; }
  ValorJson primero_, fin_;
};

class ValorJson::Miembros {
 public:
  class iterator {
   public:
    Miembro operator*() const;
    iterator& operator++() { clave_ = ValorJson{clave_.datos_, clave_.indice_ + 1}.siguiente(); return *this; }
    bool operator==(const iterator& o) const { return clave_.indice_ == o.clave_.indice_; }
    ValorJson clave_;
  };
  iterator begin() const { return {primero_}; }
  iterator end() const { return {fin_}; }
  ValorJson primero_, fin_;
};

// The longest text the parser takes: its offsets and node indices are 32-bit.
inline constexpr std::uint64_t largo_maximo_json = std::uint64_t{UINT32_MAX} - 1;

// Its error for a longer text, which the opening also gives for a file it stops reading.
std::string error_json_demasiado_largo();

class ArbolJson {
 public:
  // Parses one JSON text (UTF-8, nothing but white space after the value; a leading
  // byte-order mark is a syntax error). The error's text names the line and column.
  // `largo_maximo`, the length from which a node's goes to `Datos::largos`, is lowered
  // only by a test of that path.
  static ResultadoDatos<ArbolJson> analizar(TextoGrande texto,
                                           std::uint32_t largo_maximo = detalle_json::largo_aparte);

  ValorJson raiz() const;

  ArbolJson(ArbolJson&&) noexcept;
  ArbolJson& operator=(ArbolJson&&) noexcept;
  ~ArbolJson();

 private:
  explicit ArbolJson(std::unique_ptr<detalle_json::Datos> d);
  std::unique_ptr<detalle_json::Datos> datos_;
};

}  // namespace tarvelo
