#pragma once
// What the program carries inside itself.

#include <QByteArray>
#include <QImage>

namespace tarvelo {

// The 512 × 512 PNG logo, as encoded bytes (the sidebar, "Acerca de" and the window icon).
QByteArray logo_embebido();

// The logo decoded, once for the whole program; null when it cannot be decoded.
QImage logo_decodificado();

}  // namespace tarvelo
