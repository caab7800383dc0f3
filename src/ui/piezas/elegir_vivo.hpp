#pragma once
// Choosers that follow the state: the shared builders fix a chooser's selection when they
// build it, so these keep the built chips and mark the chosen one on every refresh, and
// build them again only when what they list changes.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/piezas/elegir.hpp"
#include "ui/piezas/flujo.hpp"
#include "ui/piezas/grupo.hpp"
#include "ui/piezas/item_elegir.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/pulsable.hpp"
#include "ui/piezas/texto_en_pantalla.hpp"

class QBoxLayout;

namespace tarvelo {

class NombresDeCuentas;

// One chip per item in a row that wraps; a click hands the chip's value to `al_pulsar`.
// Chips are built again only when the items read differently, and named by `id_de`.
template <class V>
class ChipsVivos : public GrupoDeOpciones {
 public:
  ChipsVivos(const QString& nombre, std::function<QString(const V&)> id_de, std::function<void(const V&)> al_pulsar)
      : GrupoDeOpciones(nombre), id_de_(std::move(id_de)), al_pulsar_(std::move(al_pulsar)) {
    new FilaQueSeParte(this, estilo::rem(0.375));  // the layout of the chips
  }

  // The chips of `items`, the one whose value is `elegido` marked.
  void mostrar(const std::vector<ItemElegir<V>>& items, const V& elegido) {
    if (items != items_) armar(items);
    for (std::size_t k = 0; k < items_.size(); ++k) chips_[k]->poner_elegido(items_[k].valor == elegido);
  }

  // Names the chips again, after what `id_de` reads changed.
  void renombrar() {
    for (std::size_t k = 0; k < items_.size(); ++k) chips_[k]->setObjectName(id_de_(items_[k].valor));
  }

 private:
  void armar(const std::vector<ItemElegir<V>>& items) {
    vaciar();
    for (Pulsable* c : chips_) soltar(c);
    chips_.clear();
    // Chips added to a shown row would each queue a show of their own, and Qt scans its whole
    // queue for every later event to such a chip: with thousands of accounts that grows with
    // the square of their number. Added while the row is hidden, they show at once with it.
    const bool a_la_vista = isVisible();
    if (a_la_vista) hide();
    for (const ItemElegir<V>& item : items) {
      Pulsable* c = chip(id_de_(item.valor), texto_en_pantalla(item.texto), item.color, false);
      QObject::connect(c, &Pulsable::pulsado, this, [this, valor = item.valor] { al_pulsar_(valor); });
      agregar(c);
      chips_.push_back(c);
    }
    if (a_la_vista) show();
    items_ = items;
  }

  std::function<QString(const V&)> id_de_;
  std::function<void(const V&)> al_pulsar_;
  std::vector<ItemElegir<V>> items_;
  std::vector<Pulsable*> chips_;
};

// The account chooser "{prefijo}-{id}": every account that is not a card, in book order.
class ElegirCuentaVivo : public ChipsVivos<Id> {
 public:
  ElegirCuentaVivo(const Libro& libro, const QString& nombre, const QString& prefijo, AlElegirCuenta al_elegir);
  void mostrar(const NombresDeCuentas& nombres, Id elegida);

 private:
  const Libro& libro_;
};

// The two options "{prefijo}-Ella" and "{prefijo}-Yo" in one frame, labelled with the names.
class ElegirPersonaVivo : public QWidget {
 public:
  ElegirPersonaVivo(const Libro& libro, QString nombre, QString prefijo, AlElegirPersona al_elegir);
  void mostrar(Persona elegida);

 private:
  const Libro& libro_;
  QString nombre_;
  QString prefijo_;
  AlElegirPersona al_elegir_;
  QBoxLayout* caja_;
  GrupoDeOpciones* recuadro_ = nullptr;
  std::pair<std::string, std::string> nombres_;
  Pulsable* ella_ = nullptr;
  Pulsable* yo_ = nullptr;
};

}  // namespace tarvelo
