// The parser behind `ArbolJson::analizar`: one pass over the text, recursive descent.
#include "almacen/arbol_json.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "texto/unicode.hpp"

namespace tarvelo {

using detalle_json::Clase;
using detalle_json::Datos;
using detalle_json::Nodo;

namespace {

// The same depth limit as common JSON readers; it keeps the recursion off the stack's end.
constexpr int profundidad_maxima = 128;

bool es_espacio(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool es_digito(char c) { return c >= '0' && c <= '9'; }

// Eight bytes at a time: the document is mostly indentation and plain strings. The word is
// read little-endian, so the first byte that stops the scan is its lowest marked byte.
constexpr bool de_a_ocho = std::endian::native == std::endian::little;
constexpr std::uint64_t unos = 0x0101010101010101u;
constexpr std::uint64_t altos = 0x8080808080808080u;

std::uint64_t palabra(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The high bit of each byte below `n` (n <= 128); exact from the lowest byte up to the first
// one marked, which is all a scan reads.
constexpr std::uint64_t menores_que(std::uint64_t w, std::uint8_t n) { return (w - unos * n) & ~w & altos; }
constexpr std::uint64_t iguales_a(std::uint64_t w, std::uint8_t c) { return menores_que(w ^ (unos * c), 1); }

// Where the run of spaces starting at p ends.
const char* tras_espacios(const char* p, const char* fin) {
  if constexpr (de_a_ocho) {
    for (; fin - p >= 8; p += 8) {
      const std::uint64_t otros = palabra(p) ^ (unos * ' ');
      if (otros != 0) return p + std::countr_zero(otros) / 8;
    }
  }
  while (p != fin && *p == ' ') ++p;
  return p;
}

// The first byte from p that a string cannot take as it is: a quote, a backslash, a control
// character or a non-ASCII byte, or `fin`.
const char* hasta_especial(const char* p, const char* fin) {
  if constexpr (de_a_ocho) {
    for (; fin - p >= 8; p += 8) {
      const std::uint64_t w = palabra(p);
      const std::uint64_t marcas = iguales_a(w, '"') | iguales_a(w, '\\') | menores_que(w, 0x20) | (w & altos);
      if (marcas != 0) return p + std::countr_zero(marcas) / 8;
    }
  }
  for (; p != fin; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
  }
  return p;
}

int valor_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Bytes of the well-formed UTF-8 sequence at p (lead byte 0x80 or above), or 0.
std::size_t largo_utf8(const unsigned char* p, const unsigned char* fin) {
  auto cont = [&](std::size_t i) { return p + i < fin && (p[i] & 0xC0) == 0x80; };
  const unsigned char c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;  // overlong
    if (c == 0xED && p[1] > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;  // overlong
    if (c == 0xF4 && p[1] > 0x8F) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

class Analizador {
 public:
  Analizador(Datos& d, std::uint32_t largo_maximo)
      : d_(d), inicio_(d.texto.data()), p_(inicio_), fin_(inicio_ + d.texto.size()), largo_maximo_(largo_maximo) {}

  bool documento() {
    // Node indices are 32-bit; every node takes at least one byte of text.
    if (d_.texto.size() > largo_maximo_json) {
      error_ = error_json_demasiado_largo();
      return false;
    }
    d_.nodos.reserve(d_.texto.size() / 12 + 16);
    if (!valor(0)) return false;
    saltar_espacios();
    if (p_ != fin_) return fallar_aqui("trailing characters");
    return true;
  }

  std::string error() const { return error_; }

 private:
  // The column counts the bytes of the line up to the offending one, or all of them at the end.
  bool fallar(const char* mensaje, std::size_t posicion, bool al_final) {
    std::size_t linea = 1, comienzo = 0;
    for (std::size_t i = 0; i < posicion; ++i) {
      if (inicio_[i] == '\n') {
        ++linea;
        comienzo = i + 1;
      }
    }
    error_ = fmt::format("{} at line {} column {}", mensaje, linea, posicion - comienzo + (al_final ? 0 : 1));
    return false;
  }
  bool fallar_aqui(const char* mensaje) {
    return fallar(mensaje, static_cast<std::size_t>(p_ - inicio_), p_ == fin_);
  }

  // White space is all at or below ' ', so most calls, which find none, end at the first test.
  void saltar_espacios() {
    while (p_ != fin_ && static_cast<unsigned char>(*p_) <= ' ') {
      if (*p_ == ' ') {
        p_ = tras_espacios(p_, fin_);
      } else if (*p_ == '\n') {
        ++p_;
        if (p_ != fin_ && *p_ == ' ') p_ = tras_espacios(p_, fin_);  // the next line's indentation
      } else if (es_espacio(*p_)) {
        ++p_;
      } else {
        return;
      }
    }
  }

  std::uint32_t empacado(std::uint32_t indice, std::uint32_t largo, Clase clase) {
    if (largo >= largo_maximo_) {
      d_.largos[indice] = largo;
      largo = detalle_json::largo_aparte;
    }
    return static_cast<std::uint32_t>(clase) << detalle_json::bits_de_largo | largo;
  }

  // Offsets, lengths and counts fit 32 bits: the text is shorter than 4 GiB.
  std::uint32_t agregar(std::uint64_t dato, std::uint64_t largo, Clase clase) {
    const auto indice = static_cast<std::uint32_t>(d_.nodos.size());
    d_.nodos.push_back(Nodo{static_cast<std::uint32_t>(dato), empacado(indice, static_cast<std::uint32_t>(largo), clase)});
    return indice;
  }

  void cerrar(std::uint32_t indice, std::uint32_t cantidad, Clase clase) {
    d_.nodos[indice] = Nodo{static_cast<std::uint32_t>(d_.nodos.size()), empacado(indice, cantidad, clase)};
  }

  std::uint32_t desde_inicio(const char* p) const { return static_cast<std::uint32_t>(p - inicio_); }

  bool valor(int profundidad) {
    saltar_espacios();
    if (p_ == fin_) return fallar_aqui("EOF while parsing a value");
    switch (*p_) {
      case 'n': return literal("null", Clase::Nulo);
      case 't': return literal("true", Clase::Verdadero);
      case 'f': return literal("false", Clase::Falso);
      case '"': return cadena();
      case '[': return arreglo(profundidad);
      case '{': return objeto(profundidad);
      default:
        if (*p_ == '-' || es_digito(*p_)) return numero();
        return fallar_aqui("expected value");
    }
  }

  bool literal(std::string_view palabra, Clase clase) {
    for (char c : palabra) {
      if (p_ == fin_) return fallar_aqui("EOF while parsing a value");
      if (*p_ != c) return fallar_aqui("expected ident");
      ++p_;
    }
    agregar(0, 0, clase);
    return true;
  }

  bool numero() {
    const char* desde = p_;
    const bool negativo = *p_ == '-';
    if (negativo) ++p_;
    if (p_ == fin_) return fallar_aqui("EOF while parsing a value");
    const char* cifras = p_;
    std::uint64_t magnitud = 0;  // wraps past 19 digits, when it is no longer used
    if (*p_ == '0') {
      ++p_;
      if (p_ != fin_ && es_digito(*p_)) return fallar_aqui("invalid number");
    } else if (es_digito(*p_)) {
      for (; p_ != fin_ && es_digito(*p_); ++p_) magnitud = magnitud * 10 + static_cast<std::uint64_t>(*p_ - '0');
    } else {
      return fallar_aqui("invalid number");
    }
    const auto largo_entero = p_ - cifras;
    bool entero = true;
    if (p_ != fin_ && *p_ == '.') {
      entero = false;
      ++p_;
      if (p_ == fin_ || !es_digito(*p_)) return fallar_aqui("invalid number");
      while (p_ != fin_ && es_digito(*p_)) ++p_;
    }
    if (p_ != fin_ && (*p_ == 'e' || *p_ == 'E')) {
      entero = false;
      ++p_;
      if (p_ != fin_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == fin_ || !es_digito(*p_)) return fallar_aqui("invalid number");
      while (p_ != fin_ && es_digito(*p_)) ++p_;
    }
    const std::uint32_t offset = desde_inicio(desde);
    const auto largo = static_cast<std::uint32_t>(p_ - desde);
    if (!entero) {
      // Its value is never needed: no field of the document takes a fraction.
      agregar(offset, largo, Clase::Decimal);
    } else if (largo_entero > 9) {
      // Ten digits or more may not fit the node: read again from the text when asked.
      agregar(offset, largo, Clase::Escrito);
    } else {
      agregar(magnitud, 0, negativo && magnitud != 0 ? Clase::Negativo : Clase::Positivo);
    }
    return true;
  }

  bool hex4(std::uint32_t& cp) {
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      if (p_ == fin_) return fallar_aqui("EOF while parsing a string");
      const int h = valor_hex(*p_);
      if (h < 0) return fallar_aqui("invalid escape");
      cp = cp * 16 + static_cast<std::uint32_t>(h);
      ++p_;
    }
    return true;
  }

  // p_ on the backslash; appends the decoded character.
  bool escape(std::string& s) {
    ++p_;
    if (p_ == fin_) return fallar_aqui("EOF while parsing a string");
    const char c = *p_++;
    switch (c) {
      case '"': s += '"'; return true;
      case '\\': s += '\\'; return true;
      case '/': s += '/'; return true;
      case 'b': s += '\b'; return true;
      case 'f': s += '\f'; return true;
      case 'n': s += '\n'; return true;
      case 'r': s += '\r'; return true;
      case 't': s += '\t'; return true;
      case 'u': break;
      default: --p_; return fallar_aqui("invalid escape");
    }
    std::uint32_t cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fallar_aqui("lone leading surrogate in hex escape");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (fin_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fallar_aqui("unexpected end of hex escape");
      p_ += 2;
      std::uint32_t bajo = 0;
      if (!hex4(bajo)) return false;
      if (bajo < 0xDC00 || bajo > 0xDFFF) return fallar_aqui("lone leading surrogate in hex escape");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (bajo - 0xDC00);
    }
    agregar_utf8(s, static_cast<char32_t>(cp));
    return true;
  }

  bool cadena() {
    ++p_;
    const char* desde = p_;
    const char* tramo = p_;  // start of the bytes not yet copied when decoding
    bool decodifica = false;
    std::size_t desde_decodificado = 0;
    for (;;) {
      p_ = hasta_especial(p_, fin_);
      if (p_ == fin_) return fallar_aqui("EOF while parsing a string");
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c == '\\') {
        if (!decodifica) {
          decodifica = true;
          desde_decodificado = d_.decodificado.size();
        }
        d_.decodificado.append(tramo, p_);
        if (!escape(d_.decodificado)) return false;
        tramo = p_;
      } else if (c < 0x20) {
        return fallar_aqui("control character (\\u0000-\\u001F) found while parsing a string");
      } else {
        const auto n = largo_utf8(reinterpret_cast<const unsigned char*>(p_),
                                  reinterpret_cast<const unsigned char*>(fin_));
        if (n == 0) return fallar_aqui("invalid unicode code point");
        p_ += n;
      }
    }
    if (decodifica) {
      d_.decodificado.append(tramo, p_);
      agregar(desde_decodificado, d_.decodificado.size() - desde_decodificado, Clase::Decodificado);
    } else {
      agregar(desde_inicio(desde), static_cast<std::uint64_t>(p_ - desde), Clase::Texto);
    }
    ++p_;
    return true;
  }

  bool arreglo(int profundidad) {
    if (profundidad >= profundidad_maxima) return fallar_aqui("recursion limit exceeded");
    ++p_;
    const std::uint32_t yo = agregar(0, 0, Clase::Arreglo);
    std::uint32_t cantidad = 0;
    saltar_espacios();
    if (p_ == fin_) return fallar_aqui("EOF while parsing a list");
    if (*p_ == ']') {
      ++p_;
    } else {
      for (;;) {
        if (!valor(profundidad + 1)) return false;
        ++cantidad;
        saltar_espacios();
        if (p_ == fin_) return fallar_aqui("EOF while parsing a list");
        if (*p_ == ']') {
          ++p_;
          break;
        }
        if (*p_ != ',') return fallar_aqui("expected `,` or `]`");
        ++p_;
        saltar_espacios();
        if (p_ != fin_ && *p_ == ']') return fallar_aqui("trailing comma");
      }
    }
    cerrar(yo, cantidad, Clase::Arreglo);
    return true;
  }

  bool objeto(int profundidad) {
    if (profundidad >= profundidad_maxima) return fallar_aqui("recursion limit exceeded");
    ++p_;
    const std::uint32_t yo = agregar(0, 0, Clase::Objeto);
    std::uint32_t cantidad = 0;
    saltar_espacios();
    if (p_ == fin_) return fallar_aqui("EOF while parsing an object");
    if (*p_ == '}') {
      ++p_;
    } else {
      for (;;) {
        if (p_ == fin_) return fallar_aqui("EOF while parsing an object");
        if (*p_ != '"') return fallar_aqui(*p_ == '}' ? "trailing comma" : "key must be a string");
        if (!cadena()) return false;
        saltar_espacios();
        if (p_ == fin_) return fallar_aqui("EOF while parsing an object");
        if (*p_ != ':') return fallar_aqui("expected `:`");
        ++p_;
        if (p_ != fin_ && *p_ == ' ') ++p_;  // the usual one space, before the full skip
        if (!valor(profundidad + 1)) return false;
        ++cantidad;
        saltar_espacios();
        if (p_ == fin_) return fallar_aqui("EOF while parsing an object");
        if (*p_ == '}') {
          ++p_;
          break;
        }
        if (*p_ != ',') return fallar_aqui("expected `,` or `}`");
        ++p_;
        saltar_espacios();
      }
    }
    cerrar(yo, cantidad, Clase::Objeto);
    return true;
  }

  Datos& d_;
  const char* inicio_;
  const char* p_;
  const char* fin_;
  std::uint32_t largo_maximo_;
  std::string error_;
};

}  // namespace

std::string error_json_demasiado_largo() { return "document too large at line 1 column 0"; }

ResultadoDatos<ArbolJson> ArbolJson::analizar(TextoGrande texto, std::uint32_t largo_maximo) {
  auto datos = std::make_unique<Datos>();
  datos->texto = std::move(texto);
  Analizador a(*datos, std::min(largo_maximo, detalle_json::largo_aparte));
  if (!a.documento()) return ErrorDatos(a.error());
  return ArbolJson(std::move(datos));
}

}  // namespace tarvelo
