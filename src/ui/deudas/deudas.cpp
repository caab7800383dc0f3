// "Deudas": the page inside its scroll container "deudas-scroll".
#include "ui/shell/paginas.hpp"

namespace tarvelo {

// The screen is not built yet: its scroll container stays empty.
std::unique_ptr<Pagina> pagina_deudas(TarveloApp&, QWidget*) { return nullptr; }

}  // namespace tarvelo
