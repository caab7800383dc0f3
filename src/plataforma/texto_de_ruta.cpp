#include "plataforma/texto_de_ruta.hpp"

#include "texto/unicode.hpp"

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

std::string texto_de_ruta(const std::filesystem::path& ruta) {
#ifdef _WIN32
  return utf8_de_utf16(ruta.native());
#else
  return utf8_con_reemplazos(ruta.native());
#endif
}

std::filesystem::path ruta_de_texto(std::string_view texto) {
#ifdef _WIN32
  // Well-formed text only: each ill-formed part becomes U+FFFD.
  return std::filesystem::path(utf16_de_utf8(texto));
#else
  return std::filesystem::path(std::string(texto));
#endif
}

}  // namespace tarvelo
