#pragma once
// Code points in UTF-8 text, and UTF-16 on Windows: for the trimming and the lower-casing, the
// document's reader, the texts of paths and system errors, and the window's cut of long texts.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo {

// The code point that starts at `texto[i]` and how many bytes it takes; for a byte that
// starts no well-formed sequence, a value past U+10FFFF and the length of the maximal invalid
// subpart (at least 1), as Unicode recommends for replacing it with one U+FFFD.
struct PuntoUtf8 {
  char32_t punto;  // U+10FFFF + 1 stands for "invalid"
  std::size_t largo;
  bool valido() const { return punto <= 0x10FFFF; }
};
PuntoUtf8 punto_en(std::string_view texto, std::size_t i);

// Unicode's White_Space property (a fixed list of 25 code points).
bool es_espacio_blanco(char32_t c);

// Appends `c` as UTF-8.
void agregar_utf8(std::string& destino, char32_t c);

#ifdef _WIN32
// UTF-8 as UTF-16 (the system's wide text), each ill-formed sequence replaced by one U+FFFD
// per maximal invalid subpart, as `punto_en` finds them.
std::wstring utf16_de_utf8(std::string_view texto);

// UTF-16 as UTF-8, each unpaired surrogate replaced by U+FFFD.
std::string utf8_de_utf16(std::wstring_view ancho);
#endif

}  // namespace tarvelo
