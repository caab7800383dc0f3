#pragma once
// Reading a whole file into memory.

#include <filesystem>
#include <string>
#include <variant>

#include "plataforma/error_so.hpp"
#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

// Every byte of the file, or the system's error (ENOENT when it does not exist).
std::variant<std::string, ErrorSo> leer_archivo(const std::filesystem::path& ruta,
                                                SistemaArchivos& so = sistema_real());

}  // namespace tarvelo
