// "Exportar a Excel (CSV)": every movement into the Downloads folder.
#include <fmt/format.h>

#include "almacen/almacen.hpp"
#include "almacen/csv.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/texto_de_ruta.hpp"
#include "ui/shell/app.hpp"

namespace tarvelo {

void TarveloApp::exportar_csv() {
  // A fresh account may have no Downloads folder: the data folder takes its place, silently.
  const std::filesystem::path carpeta = carpeta_de_descargas().value_or(carpeta_de_datos());
  ResultadoDatos<std::filesystem::path> escrito = escribir_csv(carpeta, libro, hoy());
  if (escrito) {
    revelador(escrito.valor());
    poner_aviso(Aviso::Tipo::Info, fmt::format("Guardado en {}", texto_de_ruta(escrito.valor())));
  } else {
    poner_aviso(Aviso::Tipo::Error, escrito.error().texto());
  }
  pedir_refresco();
}

}  // namespace tarvelo
