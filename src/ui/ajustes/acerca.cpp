// "Acerca de": the logo, the name and the version.
#include <QBoxLayout>

#include "ui/shell/paginas.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

// Adds the centered logo, the name and two caption lines to the content's box layout. It returns
// null, since every widget here stays as added.
std::unique_ptr<Pagina> pagina_acerca(TarveloApp& app, QWidget* contenido) {
  // The cast relies on the content widget already having a box layout.
  auto* l = static_cast<QBoxLayout*>(contenido->layout());
  auto* marca = texto_plano();
  marca->setFixedSize(72, 72);
  marca->setPixmap(logo_de(app, 72));
  auto* nombre = texto_plano(QStringLiteral("Tarvelo"));
  nombre->setProperty("clase", "nombre");
  l->addWidget(marca, 0, Qt::AlignHCenter);
  l->addWidget(nombre, 0, Qt::AlignHCenter);
  for (const QString& texto : {QStringLiteral("Versión 0.2.0"), QStringLiteral("Registro de gastos, sueldo y deudas.")}) {
    QLabel* linea = leyenda(texto);
    linea->setAlignment(Qt::AlignHCenter);
    l->addWidget(linea);
  }
  return nullptr;
}

}  // namespace tarvelo
