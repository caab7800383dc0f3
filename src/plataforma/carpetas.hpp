#pragma once
// Known folders of the user.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarvelo {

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

}  // namespace tarvelo
