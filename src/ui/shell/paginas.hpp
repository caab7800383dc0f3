#pragma once
// The pages of the window, one folder each. Each builds its widgets into `contenido` (the
// column inside its scroll container) once and returns what refreshes them, or null when
// nothing on it follows the state by hand (see app.hpp).

#include <memory>

#include <QWidget>

#include "ui/shell/app.hpp"

namespace tarvelo {

std::unique_ptr<Pagina> pagina_anotar(TarveloApp& app, QWidget* contenido);
std::unique_ptr<Pagina> pagina_resumen(TarveloApp& app, QWidget* contenido);
std::unique_ptr<Pagina> pagina_plata(TarveloApp& app, QWidget* contenido);
std::unique_ptr<Pagina> pagina_deudas(TarveloApp& app, QWidget* contenido);
std::unique_ptr<Pagina> pagina_ajustes(TarveloApp& app, QWidget* contenido);
std::unique_ptr<Pagina> pagina_acerca(TarveloApp& app, QWidget* contenido);

// The embedded logo at `lado` pixels.
QPixmap logo_de(const TarveloApp& app, int lado);

}  // namespace tarvelo
