#pragma once
// Shows a file or folder in the system's file manager, in the background.

#include <filesystem>

#include <QString>

namespace tarvelo {

QString a_qstring(const std::filesystem::path& ruta);
std::filesystem::path a_ruta(const QString& texto);

// The item's address as the file manager's ShowItems call takes it: a file URI with every
// byte outside the unreserved set percent-encoded ("file:///tmp/Mis%20descargas%20%C3%B1").
QString uri_de_archivo(const std::filesystem::path& ruta);

// Asks the file manager to open the item's folder with the item selected; when it cannot,
// opens the folder. Never waits and reports nothing.
void revelar(const std::filesystem::path& ruta);

}  // namespace tarvelo
