#include "ui/piezas/elegir_vivo.hpp"

#include <QBoxLayout>

#include "modelo/cuentas.hpp"

#include "ui/piezas/piezas.hpp"

namespace tarvelo {

ElegirCuentaVivo::ElegirCuentaVivo(TarveloApp& app, const QString& nombre, const QString& prefijo,
                                   AlElegirCuenta al_elegir)
    : ChipsVivos<Id>(nombre, [prefijo](const Id& id) { return QStringLiteral("%1-%2").arg(prefijo).arg(id); },
                     [&app, al_elegir](const Id& id) {
                       al_elegir(app, id);
                       app.pedir_refresco();
                     }),
      app_(app) {}

void ElegirCuentaVivo::mostrar(const NombresDeCuentas& nombres, Id elegida) {
  std::vector<ItemElegir<Id>> items;
  for (const Cuenta& c : app_.libro.cuentas) {
    if (c.tipo != TipoCuenta::Tarjeta) items.push_back({c.id, nombres.nombre(c.id), color_de_persona(c.dueno)});
  }
  ChipsVivos<Id>::mostrar(items, elegida);
}

ElegirPersonaVivo::ElegirPersonaVivo(TarveloApp& app, QString nombre, QString prefijo, AlElegirPersona al_elegir)
    : app_(app), nombre_(std::move(nombre)), prefijo_(std::move(prefijo)), al_elegir_(al_elegir) {
  caja_ = columna(this, 0);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ElegirPersonaVivo::mostrar(Persona elegida) {
  std::pair<std::string, std::string> nombres{app_.libro.nombre_ella, app_.libro.nombre_yo};
  if (recuadro_ == nullptr || nombres != nombres_) {
    if (recuadro_ != nullptr) soltar(recuadro_);
    recuadro_ = recuadro(nombre_);
    ella_ = elegir_persona(prefijo_, app_, elegida, al_elegir_, Persona::Ella);
    yo_ = elegir_persona(prefijo_, app_, elegida, al_elegir_, Persona::Yo);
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
