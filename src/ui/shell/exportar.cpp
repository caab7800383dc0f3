// "Exportar a Excel (CSV)": every movement into the Downloads folder.
#include <QStandardPaths>

#include <fmt/format.h>

#include "almacen/almacen.hpp"
#include "almacen/csv.hpp"
#include "plataforma/texto_de_ruta.hpp"
#include "ui/shell/app.hpp"
#include "ui/shell/revelar.hpp"

namespace tarvelo {

void TarveloApp::exportar_csv() {
  const QString descargas = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  const std::filesystem::path carpeta = descargas.isEmpty() ? carpeta_de_datos() : a_ruta(descargas);
  ResultadoDatos<std::filesystem::path> escrito = escribir_csv(carpeta, libro, hoy());
  if (escrito) {
    revelar(escrito.valor());
    poner_aviso(Aviso::Tipo::Info, fmt::format("Guardado en {}", texto_de_ruta(escrito.valor())));
  } else {
    poner_aviso(Aviso::Tipo::Error, escrito.error().texto());
  }
  pedir_refresco();
}

}  // namespace tarvelo
