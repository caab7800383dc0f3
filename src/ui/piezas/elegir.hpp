#pragma once
// Choosers: rows of toggles that never store their selection. The caller says which value
// is selected; a click writes the field it edits and asks for a refresh. No chooser click
// touches the status or the pending delete.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/piezas.hpp"
#include "ui/piezas/pulsable.hpp"

namespace tarvelo {

const char* mostrar_persona(Persona p);  // "Ella", "Yo"

// A pill toggle, with a dot in the owner's colour when `punto` is given.
Pulsable* chip(const QString& id, const QString& etiqueta, std::optional<estilo::Rgb> punto, bool elegido);

// What a click on a chooser does with the value chosen (the root view's `al_elegir` also
// asks for the refresh).
using AlElegirCuenta = std::function<void(Id)>;
using AlElegirPersona = std::function<void(Persona)>;

// One option "{prefijo}-Ella" or "{prefijo}-Yo" labelled with the partner's name; the
// caller puts both in one `recuadro`.
Pulsable* elegir_persona(const QString& prefijo, const Libro& libro, Persona elegida, AlElegirPersona al_elegir,
                         Persona persona);

// One `opcion` labelled and named `etiqueta`, selected when `valor` is `actual`; its click
// runs `al_elegir` with `valor`.
template <class T>
Pulsable* opcion_con_accion(T valor, const QString& etiqueta, T actual, std::function<void(T)> al_elegir) {
  Pulsable* o = opcion(etiqueta, etiqueta, valor == actual);
  QObject::connect(o, &Pulsable::pulsado, o, [valor, al_elegir = std::move(al_elegir)] { al_elegir(valor); });
  return o;
}

// A toggle of a fixed set with the value it chooses: the set's order is written once, where
// the toggles are made, and marking the selection reads the values they carry.
template <class T>
struct OpcionDe {
  T valor;
  Pulsable* boton;
};

template <class T>
void marcar_elegido(const std::vector<OpcionDe<T>>& opciones, T elegido) {
  for (const OpcionDe<T>& o : opciones) o.boton->poner_elegido(o.valor == elegido);
}

// "{nombre}: {plata}" in a pill of the person's colour; "sin cargar" before any money, the
// text red when the money is below zero.
QWidget* saldo_de_persona(const Libro& libro, Persona persona);
// The same with the person's `plata_anotada`, already worked out.
QWidget* saldo_de_persona(const Libro& libro, Persona persona, std::optional<Monto> anotada);

}  // namespace tarvelo
