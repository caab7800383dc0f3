#pragma once
// The frame of the window: the sidebar and the mark on its "Deudas" item.

#include <optional>

#include "modelo/libro.hpp"
#include "ui/piezas/estilo.hpp"

namespace tarvelo {

// Red when a pending debt is overdue, amber when one falls due within seven days; debts
// without a next due date do not count.
std::optional<estilo::Rgb> color_de_insignia(const Libro& libro, Fecha hoy);

}  // namespace tarvelo
