#include "plataforma/texto_de_ruta.hpp"

#include "texto/unicode.hpp"

#include <cstdint>

namespace tarvelo {

namespace {

constexpr std::string_view reemplazo = "\xEF\xBF\xBD";

}  // namespace

std::string utf8_con_reemplazos(std::string_view s) {
  std::string t;
  t.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const PuntoUtf8 p = punto_en(s, i);
    if (p.valido()) {
      t.append(s.substr(i, p.largo));
    } else {
      t += reemplazo;
    }
    i += p.largo;
  }
  return t;
}

std::string utf8_de_ancho(std::wstring_view ancho) {
  std::string t;
  t.reserve(ancho.size());
  for (std::size_t i = 0; i < ancho.size(); ++i) {
    const auto c = static_cast<char32_t>(static_cast<std::uint32_t>(ancho[i]) & 0xFFFF);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ancho.size()) {
      const auto d = static_cast<char32_t>(static_cast<std::uint32_t>(ancho[i + 1]) & 0xFFFF);
      if (d >= 0xDC00 && d <= 0xDFFF) {
        agregar_utf8(t, 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
        ++i;
        continue;
      }
    }
    agregar_utf8(t, c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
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
