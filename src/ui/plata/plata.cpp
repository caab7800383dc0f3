// "Plata": the page inside its scroll container "plata-scroll".
#include "ui/shell/paginas.hpp"

namespace tarvelo {

// The screen is not built yet: its scroll container stays empty.
std::unique_ptr<Pagina> pagina_plata(TarveloApp&, QWidget*) { return nullptr; }

}  // namespace tarvelo
