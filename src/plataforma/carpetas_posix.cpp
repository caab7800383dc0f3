/*
 * Reads the user's folders from the environment and from the XDG user-dirs file, and creates
 * folder trees. Only absolute environment values are used. The Downloads lookup takes HOME, finds
 * the config folder, parses user-dirs.dirs with descargas_de_user_dirs, falls back to
 * HOME/Downloads, and returns the result only if it is an existing folder.
 */
#include "plataforma/carpetas.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace tarvelo {

namespace {

std::optional<std::filesystem::path> ruta_absoluta_de(const char* variable) {
  std::optional<std::filesystem::path> valor = variable_de_entorno(variable);
  if (!valor || !valor->native().starts_with('/')) return std::nullopt;
  return valor;
}

// The text between the double quotes of a shell assignment, each backslash escape undone.
std::optional<std::string> entre_comillas(std::string_view v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::nullopt;
  v = v.substr(1, v.size() - 2);
  std::string texto;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // For example "a\"b" gives a"b; a backslash in the last position is kept literally.
    if (v[i] == '\\' && i + 1 < v.size()) ++i;
    texto += v[i];
  }
  return texto;
}

}  // namespace

std::optional<std::filesystem::path> variable_de_entorno(const char* nombre) {
  const char* valor = std::getenv(nombre);
  if (valor == nullptr) return std::nullopt;
  return std::filesystem::path(valor);
}

std::optional<int> crear_carpetas(const std::filesystem::path& carpeta) {
  std::error_code ec;
  // create_directories returns false with no error when the folder already exists, which counts as
  // success.
  if (!std::filesystem::create_directories(carpeta, ec) && ec) return ec.value();
  return std::nullopt;
}

std::optional<std::filesystem::path> carpeta_de_aplicaciones() {
  if (auto datos = ruta_absoluta_de("XDG_DATA_HOME")) return datos;
  if (auto casa = ruta_absoluta_de("HOME")) return *casa / ".local" / "share";
  return std::nullopt;
}

std::optional<std::filesystem::path> descargas_de_user_dirs(std::string_view texto,
                                                            const std::filesystem::path& casa) {
  constexpr std::string_view clave = "XDG_DOWNLOAD_DIR=";
  std::optional<std::filesystem::path> carpeta;
  while (!texto.empty()) {
    const std::size_t fin = texto.find('\n');
    std::string_view linea = texto.substr(0, fin);
    // A last line without a newline is still read, and the text is empty after it.
    texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
    while (!linea.empty() && (linea.front() == ' ' || linea.front() == '\t')) linea.remove_prefix(1);
    while (!linea.empty() && (linea.back() == ' ' || linea.back() == '\t' || linea.back() == '\r')) linea.remove_suffix(1);
    if (!linea.starts_with(clave)) continue;
    const std::optional<std::string> valor = entre_comillas(linea.substr(clave.size()));
    if (!valor) {
      // A malformed later line clears an earlier good one, because the last naming line decides.
      carpeta.reset();
    } else if (valor->starts_with("$HOME") && (valor->size() == 5 || (*valor)[5] == '/')) {
      // With casa "/home/u", "$HOME/Dl" gives "/home/u/Dl"; the size and slash check above rejects
      // "$HOMEX/Dl".
      carpeta = casa / std::filesystem::path(valor->substr(5)).relative_path();
    } else if (valor->starts_with('/')) {
      carpeta = std::filesystem::path(*valor);
    } else {
      carpeta.reset();
    }
  }
  return carpeta;
}

std::optional<std::filesystem::path> carpeta_de_descargas() {
  const std::optional<std::filesystem::path> casa = ruta_absoluta_de("HOME");
  if (!casa) return std::nullopt;
  const std::filesystem::path config = ruta_absoluta_de("XDG_CONFIG_HOME").value_or(*casa / ".config");
  std::ifstream archivo(config / "user-dirs.dirs", std::ios::binary);
  // A missing or unreadable file yields empty text, so the parse finds nothing and HOME/Downloads
  // is used.
  const std::string texto{std::istreambuf_iterator<char>(archivo), {}};
  const std::filesystem::path carpeta = descargas_de_user_dirs(texto, *casa).value_or(*casa / "Downloads");
  std::error_code e;
  // The error_code overload makes an unreadable path return none instead of throwing.
  if (!std::filesystem::is_directory(carpeta, e)) return std::nullopt;
  return carpeta;
}

}  // namespace tarvelo
