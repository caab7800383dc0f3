#include "ui/piezas/elegir_vivo.hpp"

#include <QBoxLayout>

#include "modelo/cuentas.hpp"

#include "ui/piezas/piezas.hpp"

namespace tarvelo {

ElegirCuentaVivo::ElegirCuentaVivo(TarveloApp& app, QString prefijo, AlElegirCuenta al_elegir)
    : app_(app), prefijo_(std::move(prefijo)), al_elegir_(al_elegir) {
  caja_ = columna(this, 0);
}

void ElegirCuentaVivo::mostrar(const NombresDeCuentas& nombres, Id elegida) {
  std::vector<Chip> chips;
  for (const Cuenta& c : app_.libro.cuentas) {
    if (c.tipo != TipoCuenta::Tarjeta) chips.push_back({c.id, nombres.nombre(c.id), c.dueno});
  }
  if (chips_ == nullptr || chips != listados_) {
    if (chips_ != nullptr) soltar(chips_);
    chips_ = elegir_cuenta(app_, prefijo_, elegida, al_elegir_);
    caja_->addWidget(chips_);
    chips_->show();
    listados_ = std::move(chips);
    botones_.clear();
    for (const Chip& c : listados_) {
      if (auto* b = chips_->findChild<Pulsable*>(QStringLiteral("%1-%2").arg(prefijo_).arg(c.id))) {
        botones_.emplace_back(c.id, b);
      }
    }
    return;
  }
  for (const auto& [id, boton] : botones_) boton->poner_elegido(id == elegida);
}

ElegirPersonaVivo::ElegirPersonaVivo(TarveloApp& app, QString prefijo, AlElegirPersona al_elegir)
    : app_(app), prefijo_(std::move(prefijo)), al_elegir_(al_elegir) {
  caja_ = columna(this, 0);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ElegirPersonaVivo::mostrar(Persona elegida) {
  std::pair<std::string, std::string> nombres{app_.libro.nombre_ella, app_.libro.nombre_yo};
  if (recuadro_ == nullptr || nombres != nombres_) {
    if (recuadro_ != nullptr) soltar(recuadro_);
    recuadro_ = recuadro();
    ella_ = elegir_persona(prefijo_, app_, elegida, al_elegir_, Persona::Ella);
    yo_ = elegir_persona(prefijo_, app_, elegida, al_elegir_, Persona::Yo);
    recuadro_->layout()->addWidget(ella_);
    recuadro_->layout()->addWidget(yo_);
    caja_->addWidget(recuadro_);
    recuadro_->show();
    nombres_ = std::move(nombres);
    return;
  }
  ella_->poner_elegido(elegida == Persona::Ella);
  yo_->poner_elegido(elegida == Persona::Yo);
}

}  // namespace tarvelo
