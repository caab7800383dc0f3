/*
 * UTF-8 handled one sequence at a time. punto_en decodes a sequence using the lead-byte table and
 * stops at the longest well-formed prefix, and agregar_utf8 encodes a code point. recortar steps
 * forwards from the start and backwards from the end using punto_en's lengths, so it trims only
 * complete white-space characters. The ASCII helpers fold bytes A to Z and nothing else.
 */
#include "texto/texto.hpp"

#include <algorithm>

#include "texto/unicode.hpp"

namespace tarvelo {

namespace {

// One past the highest code point, so no valid character equals it.
constexpr char32_t invalido = 0x110000;

struct Forma {
  std::size_t largo;       // bytes of the whole sequence; 0 when the lead byte is invalid
  unsigned char min, max;  // range of the second byte
};

// Well-formed UTF-8 byte sequences (Unicode table 3-7), by lead byte.
Forma forma_de(unsigned char b) {
  // C0 and C1 are left out because they could only start overlong forms.
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  // A second byte below A0 would make an overlong three-byte form.
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
  return {0, 0, 0};
}

}  // namespace

PuntoUtf8 punto_en(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  const Forma f = forma_de(b);
  std::size_t bien = 1;  // bytes that fit a well-formed sequence so far
  // The lead byte carries 5, 4 or 3 payload bits, by length. For an invalid lead the value is
  // never returned.
  char32_t c = f.largo == 2 ? (b & 0x1F) : f.largo == 3 ? (b & 0x0F) : (b & 0x07);
  // The loop stops at the end of s, so a truncated sequence comes back invalid with the bytes it
  // matched.
  while (bien < f.largo && i + bien < s.size()) {
    const auto d = static_cast<unsigned char>(s[i + bien]);
    const bool cabe = bien == 1 ? (d >= f.min && d <= f.max) : (d >= 0x80 && d <= 0xBF);
    if (!cabe) break;
    // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (d & 0x3F);
    ++bien;
  }
  if (f.largo != 0 && bien == f.largo) return {c, bien};
  // The matched prefix, at least one byte, is one maximal invalid subpart.
  return {invalido, bien};
}

bool es_espacio_blanco(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // U+2000 to U+200A are the typographic spaces.
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Encodes c in 1 to 4 bytes by its size. U+20AC gives E2 82 AC.
void agregar_utf8(std::string& d, char32_t c) {
  if (c < 0x80) {
    d += static_cast<char>(c);
  } else if (c < 0x800) {
    d += static_cast<char>(0xC0 | (c >> 6));
    d += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    d += static_cast<char>(0xE0 | (c >> 12));
    d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    d += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    d += static_cast<char>(0xF0 | (c >> 18));
    d += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    d += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string recortar(std::string_view texto) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    const PuntoUtf8 p = punto_en(texto, inicio);
    // Trimming from the front stops at the first invalid byte or the first character that is not
    // white space.
    if (!p.valido() || !es_espacio_blanco(p.punto)) break;
    inicio += p.largo;
  }
  // From the end: the last well-formed sequence ends at `fin`, when its lead byte is found
  // within the four bytes before it.
  std::size_t fin = texto.size();
  while (fin > inicio) {
    bool recortado = false;
    // Tries start positions 1 to 4 bytes back, never before inicio.
    for (std::size_t atras = 1; atras <= 4 && atras <= fin - inicio; ++atras) {
      // Cutting at fin keeps a sequence from reaching past it. A candidate counts only when its
      // length is exactly atras, so it ends at fin.
      const PuntoUtf8 p = punto_en(texto.substr(0, fin), fin - atras);
      if (p.largo == atras && p.valido()) {
        if (es_espacio_blanco(p.punto)) {
          fin -= atras;
          recortado = true;
        }
        // The first candidate that ends at fin decides. For a trailing E3 80 80 (U+3000), one and
        // two bytes back are invalid and three bytes back is white space, so fin moves back 3.
        break;
      }
    }
    // An invalid byte or a non-space character at the end stops the trimming.
    if (!recortado) break;
  }
  return std::string(texto.substr(inicio, fin - inicio));
}

bool iguales_sin_mayusculas_ascii(std::string_view a, std::string_view b) {
  // The four-iterator std::equal returns false when the lengths differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return minuscula_ascii(x) == minuscula_ascii(y); });
}

std::string minusculas_ascii(std::string_view texto) {
  std::string r(texto);
  // Bytes from 0x80 up are untouched, so valid UTF-8 stays valid.
  for (char& c : r) c = minuscula_ascii(c);
  return r;
}

}  // namespace tarvelo
