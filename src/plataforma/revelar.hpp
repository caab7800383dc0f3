#pragma once
// Showing a file or folder in the system's own file manager, where it has one that a program
// calls (Windows' shell). On Linux the window asks the desktop's file manager over D-Bus.

#include <filesystem>
#include <string>

namespace tarvelo {

// Asks the system's file manager to show `ruta`, in the background, and returns true; false
// where the system has no such call (Linux), and the caller asks the desktop.
bool revelar_con_el_sistema(const std::filesystem::path& ruta);

#ifdef _WIN32

// What the file manager is asked for: open the folder that holds `ruta` with it selected,
// or open the folder `ruta` itself.
struct PedidoRevelar {
  bool seleccionar;
  std::filesystem::path ruta;  // absolute
  bool operator==(const PedidoRevelar&) const = default;
};

// An existing file is selected in its folder; a folder is opened; a name where nothing is
// (a file gone meanwhile) opens the folder that would hold it.
PedidoRevelar pedido_para_revelar(const std::filesystem::path& ruta);

// The same request as an Explorer command line, for when the shell call is refused:
// explorer.exe /select,"C:\Users\Ana\Downloads\tarvelo-2025-03-14.csv".
std::wstring linea_de_explorador(const PedidoRevelar& pedido);

// Asks the file manager to show `ruta` (SHOpenFolderAndSelectItems, else Explorer started
// with its command line), on a thread of its own: never waits and reports nothing.
void revelar_en_explorador(const std::filesystem::path& ruta);

#endif

}  // namespace tarvelo
