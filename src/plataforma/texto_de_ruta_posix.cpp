/*
 * A path here is its bytes: shown with replacements, built back unchanged.
 */
#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {

std::string texto_de_ruta(const std::filesystem::path& ruta) { return utf8_con_reemplazos(ruta.native()); }

std::filesystem::path ruta_de_texto(std::string_view texto) { return std::filesystem::path(std::string(texto)); }

}  // namespace tarvelo
