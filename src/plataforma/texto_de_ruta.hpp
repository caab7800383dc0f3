#pragma once
// A path shown as text inside a message.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvelo {

// The bytes as UTF-8, each ill-formed sequence replaced by U+FFFD (one per maximal
// invalid subpart, as Unicode recommends).
std::string utf8_con_reemplazos(std::string_view bytes);

// The path as UTF-8 text, with U+FFFD where it does not form valid text: its bytes on
// Linux, its UTF-16 units on Windows.
std::string texto_de_ruta(const std::filesystem::path& ruta);

// A UTF-8 text as a path (on Windows, as UTF-16; on Linux, its bytes).
std::filesystem::path ruta_de_texto(std::string_view texto);

}  // namespace tarvelo
