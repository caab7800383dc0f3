#pragma once
// A path shown as text inside a message.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvelo {

// The bytes as UTF-8, each ill-formed sequence replaced by U+FFFD (one per maximal
// invalid subpart, as Unicode recommends).
std::string utf8_con_reemplazos(std::string_view bytes);

// The path's bytes as UTF-8 text, with U+FFFD where they do not form valid text.
std::string texto_de_ruta(const std::filesystem::path& ruta);

}  // namespace tarvelo
