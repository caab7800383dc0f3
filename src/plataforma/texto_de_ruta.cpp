#include "plataforma/texto_de_ruta.hpp"

#include <cstdint>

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

std::string utf8_de_ancho(std::wstring_view ancho) {
  std::string t;
  t.reserve(ancho.size());
  auto agregar = [&t](char32_t c) {
    if (c < 0x80) {
      t += static_cast<char>(c);
    } else if (c < 0x800) {
      t += static_cast<char>(0xC0 | (c >> 6));
      t += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      t += static_cast<char>(0xE0 | (c >> 12));
      t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      t += static_cast<char>(0xF0 | (c >> 18));
      t += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (c & 0x3F));
    }
  };
  for (std::size_t i = 0; i < ancho.size(); ++i) {
    const auto c = static_cast<char32_t>(static_cast<std::uint32_t>(ancho[i]) & 0xFFFF);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ancho.size()) {
      const auto d = static_cast<char32_t>(static_cast<std::uint32_t>(ancho[i + 1]) & 0xFFFF);
      if (d >= 0xDC00 && d <= 0xDFFF) {
        agregar(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
        ++i;
        continue;
      }
    }
    agregar(c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
  }
  return t;
}

std::string texto_de_ruta(const std::filesystem::path& ruta) {
#ifdef _WIN32
  return utf8_de_ancho(ruta.native());
#else
  return utf8_con_reemplazos(ruta.native());
#endif
}

std::filesystem::path ruta_de_texto(std::string_view texto) {
#ifdef _WIN32
  std::wstring ancho;
  // Well-formed text only: each ill-formed part becomes U+FFFD.
  const std::string limpio = utf8_con_reemplazos(texto);
  for (std::size_t i = 0; i < limpio.size();) {
    const auto b = static_cast<unsigned char>(limpio[i]);
    const int largo = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = largo == 1 ? b : largo == 2 ? (b & 0x1F) : largo == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < largo; ++k) c = (c << 6) | (static_cast<unsigned char>(limpio[i + k]) & 0x3F);
    if (c >= 0x10000) {
      ancho += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      ancho += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      ancho += static_cast<wchar_t>(c);
    }
    i += static_cast<std::size_t>(largo);
  }
  return std::filesystem::path(ancho);
#else
  return std::filesystem::path(std::string(texto));
#endif
}

}  // namespace tarvelo
