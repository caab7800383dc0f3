#pragma once
// What the program carries inside itself.

#include <QByteArray>

namespace tarvelo {

// The 512 × 512 PNG logo, as encoded bytes (the sidebar, "Acerca de" and the window icon).
QByteArray logo_embebido();

}  // namespace tarvelo
