#pragma once
// Known folders of the user, the environment, and making folders.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "plataforma/sistema_archivos.hpp"

namespace tarvelo {

// The value of an environment variable as a path, exactly as set (an empty value gives an
// empty path); none when unset. On Windows read as a wide string.
std::optional<std::filesystem::path> variable_de_entorno(const char* nombre);

// Creates the folder with every missing parent; an existing folder is fine. The system's
// error code on failure, none on success.
std::optional<int> crear_carpetas(const std::filesystem::path& carpeta);

#ifdef _WIN32
// How many characters at the start of `ruta` name its root, which is never created: a drive
// ("C:", "C:\"), a share ("\\servidor\recurso\"), either of them behind the "\\?\" prefix
// ("\\?\C:\", "\\?\UNC\servidor\recurso\"), a device ("\\.\X\") or the current drive's
// root ("\"); 0 for a relative path.
std::size_t largo_de_la_raiz(std::wstring_view ruta);

// The roaming application-data folder (FOLDERID_RoamingAppData); none when the shell does
// not know it.
std::optional<std::filesystem::path> carpeta_de_aplicaciones(SistemaArchivos& so = sistema_real());

// The Downloads folder (FOLDERID_Downloads), as the shell names it; none when it does not.
// It is not created.
std::optional<std::filesystem::path> carpeta_de_descargas(SistemaArchivos& so = sistema_real());
#else
// The user's roaming application-data folder: $XDG_DATA_HOME, else $HOME/.local/share;
// none when neither is known. Relative or empty values count as unset.
std::optional<std::filesystem::path> carpeta_de_aplicaciones();

// The Downloads folder that a user-dirs file ("user-dirs.dirs") names with XDG_DOWNLOAD_DIR:
// "$HOME/…" under `casa`, or an absolute path; none when the file names none or names it
// in another form. The last line that names it wins, as in the shell that reads the file.
std::optional<std::filesystem::path> descargas_de_user_dirs(std::string_view texto,
                                                            const std::filesystem::path& casa);

// The user's Downloads folder, only when it exists: the one the user-dirs file in
// $XDG_CONFIG_HOME (else $HOME/.config) names, else $HOME/Downloads.
std::optional<std::filesystem::path> carpeta_de_descargas();
#endif

}  // namespace tarvelo
