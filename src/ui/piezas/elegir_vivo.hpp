#pragma once
// Choosers that follow the state: the shared builders fix a chooser's selection when they
// build it, so these keep the built chips and mark the chosen one on every refresh, and
// build them again only when what they list changes.

#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/pulsable.hpp"

class QBoxLayout;

namespace tarvelo {

class NombresDeCuentas;

// The account chooser "{prefijo}-{id}" of `elegir_cuenta`.
class ElegirCuentaVivo : public QWidget {
 public:
  ElegirCuentaVivo(TarveloApp& app, QString prefijo, AlElegirCuenta al_elegir);
  void mostrar(const NombresDeCuentas& nombres, Id elegida);

 private:
  struct Chip {
    Id id;
    std::string nombre;
    Persona dueno;
    friend bool operator==(const Chip&, const Chip&) = default;
  };
  TarveloApp& app_;
  QString prefijo_;
  AlElegirCuenta al_elegir_;
  QBoxLayout* caja_;
  QWidget* chips_ = nullptr;
  std::vector<Chip> listados_;
  std::vector<std::pair<Id, Pulsable*>> botones_;
};

// The two options "{prefijo}-Ella" and "{prefijo}-Yo" in one frame, labelled with the names.
class ElegirPersonaVivo : public QWidget {
 public:
  ElegirPersonaVivo(TarveloApp& app, QString prefijo, AlElegirPersona al_elegir);
  void mostrar(Persona elegida);

 private:
  TarveloApp& app_;
  QString prefijo_;
  AlElegirPersona al_elegir_;
  QBoxLayout* caja_;
  QWidget* recuadro_ = nullptr;
  std::pair<std::string, std::string> nombres_;
  Pulsable* ella_ = nullptr;
  Pulsable* yo_ = nullptr;
};

// Marks the option whose value is `elegido` among options built in the order of `valores`.
template <class T>
void marcar_elegido(const std::vector<Pulsable*>& opciones, const std::vector<T>& valores, T elegido) {
  for (std::size_t k = 0; k < opciones.size() && k < valores.size(); ++k) opciones[k]->poner_elegido(valores[k] == elegido);
}

}  // namespace tarvelo
