// "Ajustes": the partners' names, the export and the data folder.
#include <QBoxLayout>

#include "ui/shell/aviso.hpp"
#include "ui/piezas/campos.hpp"
#include "ui/shell/paginas.hpp"
#include "ui/piezas/piezas.hpp"

namespace tarvelo {

using estilo::rem;

// Builds two sections into the content's box layout and ends with the shared status banner. The
// first holds the two name inputs and their save button; the second holds the data caption and the
// export and folder buttons. Each button only forwards to a TarveloApp method.
std::unique_ptr<Pagina> pagina_ajustes(TarveloApp& app, QWidget* contenido) {
  auto* l = static_cast<QBoxLayout*>(contenido->layout());

  QFrame* nombres = seccion();
  auto* ln = static_cast<QBoxLayout*>(nombres->layout());
  ln->addWidget(titulo(QStringLiteral("Nombres")));
  auto* campos = new QHBoxLayout;
  campos->setSpacing(rem(0.5));
  campos->addWidget(campo_con_etiqueta(QStringLiteral("Nombre de ella"), app.campo_nombre_ella));
  campos->addWidget(campo_con_etiqueta(QStringLiteral("Tu nombre"), app.campo_nombre_yo));
  ln->addLayout(campos);
  Pulsable* guardar = boton_principal(QStringLiteral("guardar-nombres"), QStringLiteral("Guardar nombres"));
  // With &app as the context object, Qt drops the connection when the app is destroyed, so the
  // reference captured in the lambda is never used after that.
  QObject::connect(guardar, &Pulsable::pulsado, &app, [&app] { app.guardar_nombres(); });
  ln->addWidget(guardar, 0, Qt::AlignRight);
  l->addWidget(nombres);

  QFrame* datos = seccion();
  auto* ld = static_cast<QBoxLayout*>(datos->layout());
  ld->addWidget(titulo(QStringLiteral("Tus datos")));
  ld->addWidget(leyenda(QStringLiteral("Todo queda guardado en esta PC, sin internet. Antes del primer cambio de "
                                       "cada día se guarda una copia en la carpeta «respaldos».")));
  auto* botones = new QHBoxLayout;
  botones->setSpacing(rem(0.5));
  Pulsable* exportar = boton_secundario(QStringLiteral("exportar"), QStringLiteral("Exportar a Excel (CSV)"));
  QObject::connect(exportar, &Pulsable::pulsado, &app, [&app] { app.exportar_csv(); });
  Pulsable* carpeta = boton_secundario(QStringLiteral("carpeta"), QStringLiteral("Abrir carpeta de datos"));
  QObject::connect(carpeta, &Pulsable::pulsado, &app, [&app] { app.al_abrir_carpeta(); });
  botones->addWidget(exportar);
  botones->addWidget(carpeta);
  botones->addStretch(1);
  ld->addLayout(botones);
  l->addWidget(datos);

  // The banner goes after both sections, at the bottom of the page.
  vista_aviso(app, l);
  return nullptr;  // the inputs keep their text and the banner follows the status itself
}

// Both texts are read before aplicar and then moved into the copy. Because the empty check runs
// first, a refusal leaves both names on the copy untouched, and the refusal text is what aplicar
// receives.
void TarveloApp::guardar_nombres() {
  std::string ella = leer_texto(campo_nombre_ella);
  std::string yo = leer_texto(campo_nombre_yo);
  aplicar([&](Libro& copia) -> Resultado<std::string> {
    if (ella.empty() || yo.empty()) return Rechazo{"Los dos nombres tienen que tener algo escrito"};
    copia.nombre_ella = std::move(ella);
    copia.nombre_yo = std::move(yo);
    return std::string("Nombres guardados");
  });
}

}  // namespace tarvelo
