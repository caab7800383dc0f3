/*
 * Fills the live choosers from the book. The account chooser lists the book's non-card accounts,
 * with names from a NombresDeCuentas and the owner's colour. The partner chooser rebuilds its
 * framed pair only when a name changes and otherwise just moves the mark. Both hold a reference to
 * the book, which must outlive them.
 */
#include "ui/piezas/elegir_vivo.hpp"

#include <QBoxLayout>

#include "modelo/cuentas.hpp"

#include "ui/piezas/piezas.hpp"

namespace tarvelo {

ElegirCuentaVivo::ElegirCuentaVivo(const Libro& libro, const QString& nombre, const QString& prefijo,
                                   AlElegirCuenta al_elegir)
    : ChipsVivos<Id>(nombre, [prefijo](const Id& id) { return QStringLiteral("%1-%2").arg(prefijo).arg(id); },
                     std::move(al_elegir)),
      libro_(libro) {}

void ElegirCuentaVivo::mostrar(const NombresDeCuentas& nombres, Id elegida) {
  std::vector<ItemElegir<Id>> items;
  for (const Cuenta& c : libro_.cuentas) {
    // The list is rebuilt on every call; ChipsVivos builds chips again only when it differs from
    // the last one shown.
    if (c.tipo != TipoCuenta::Tarjeta) items.push_back({c.id, nombres.nombre(c.id), color_de_persona(c.dueno)});
  }
  ChipsVivos<Id>::mostrar(items, elegida);
}

ElegirPersonaVivo::ElegirPersonaVivo(const Libro& libro, QString nombre, QString prefijo, AlElegirPersona al_elegir)
    : libro_(libro), nombre_(std::move(nombre)), prefijo_(std::move(prefijo)), al_elegir_(al_elegir) {
  caja_ = columna(this, 0);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ElegirPersonaVivo::mostrar(Persona elegida) {
  std::pair<std::string, std::string> nombres{libro_.nombre_ella, libro_.nombre_yo};
  // On the first call, or after either name changes, the old frame is dropped and both options are
  // built with the selection already set, so the early return skips the marking below.
  if (recuadro_ == nullptr || nombres != nombres_) {
    if (recuadro_ != nullptr) soltar(recuadro_);
    recuadro_ = recuadro(nombre_);
    ella_ = elegir_persona(prefijo_, libro_, elegida, al_elegir_, Persona::Ella);
    yo_ = elegir_persona(prefijo_, libro_, elegida, al_elegir_, Persona::Yo);
    recuadro_->agregar(ella_);
    recuadro_->agregar(yo_);
    caja_->addWidget(recuadro_);
    recuadro_->show();
    nombres_ = std::move(nombres);
    return;
  }
  ella_->poner_elegido(elegida == Persona::Ella);
  yo_->poner_elegido(elegida == Persona::Yo);
}

}  // namespace tarvelo
