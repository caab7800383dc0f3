#pragma once
// One chip of a chooser, as the pages work it out without a widget.

#include <optional>
#include <string>

#include "ui/piezas/colores.hpp"

namespace tarvelo {

// The value a click selects, its label and its dot's colour.
template <class V>
struct ItemElegir {
  V valor;
  std::string texto;
  std::optional<estilo::Rgb> color;  // none: a chip without a dot
  friend bool operator==(const ItemElegir&, const ItemElegir&) = default;
};

}  // namespace tarvelo
