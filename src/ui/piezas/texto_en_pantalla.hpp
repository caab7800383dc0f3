#pragma once
// The one way a text of the book reaches a widget.

#include <cstddef>
#include <string_view>

#include <QString>

namespace tarvelo {

// More characters than any screen shows in a label, a chip or an input.
inline constexpr std::size_t largo_en_pantalla = 1000;

// `texto` as a widget shows it: whole when it is up to `largo_en_pantalla` characters long,
// else cut there at a character's edge and ended in "…". A hand-edited book may hold names of
// hundreds of megabytes: Qt's text layout takes seconds on one and fails on the largest. The
// book, its copies, saving and the export keep the whole text.
QString texto_en_pantalla(std::string_view texto);

// The short name the pages use for it.
inline QString q(std::string_view texto) { return texto_en_pantalla(texto); }

}  // namespace tarvelo
