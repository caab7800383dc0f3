#pragma once
// Known folders of the user.

#include <filesystem>
#include <optional>

namespace tarvelo {

// The user's roaming application-data folder: $XDG_DATA_HOME, else $HOME/.local/share;
// none when neither is known. Relative or empty values count as unset.
std::optional<std::filesystem::path> carpeta_de_aplicaciones();

}  // namespace tarvelo
