#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {

namespace {

constexpr std::string_view reemplazo = "\xEF\xBF\xBD";

struct Forma {
  int largo;               // bytes of the whole sequence; 0 when the lead byte is invalid
  unsigned char min, max;  // range of the second byte
};

// Well-formed UTF-8 byte sequences (Unicode table 3-7), by lead byte.
Forma forma_de(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
  return {0, 0, 0};
}

}  // namespace

std::string utf8_con_reemplazos(std::string_view s) {
  std::string t;
  t.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      t += s[i++];
      continue;
    }
    const Forma f = forma_de(b);
    int bien = 1;  // bytes that fit a well-formed sequence so far
    while (bien < f.largo && i + bien < s.size()) {
      const auto c = static_cast<unsigned char>(s[i + bien]);
      const bool cabe = bien == 1 ? (c >= f.min && c <= f.max) : (c >= 0x80 && c <= 0xBF);
      if (!cabe) break;
      ++bien;
    }
    if (bien == f.largo) {
      t.append(s.substr(i, bien));
    } else {
      t += reemplazo;
    }
    i += bien;
  }
  return t;
}

std::string texto_de_ruta(const std::filesystem::path& ruta) {
  return utf8_con_reemplazos(ruta.native());
}

}  // namespace tarvelo
