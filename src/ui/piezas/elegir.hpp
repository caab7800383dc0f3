#pragma once
// Choosers: rows of toggles that never store their selection. The caller says which value
// is selected; a click writes the field it edits and asks for a refresh. No chooser click
// touches the status or the pending delete.

#include <optional>
#include <vector>

#include <QWidget>

#include "modelo/libro.hpp"
#include "ui/shell/app.hpp"
#include "ui/piezas/estilo.hpp"
#include "ui/piezas/pulsable.hpp"

namespace tarvelo {

const char* mostrar_persona(Persona p);  // "Ella", "Yo"

// A pill toggle, with a dot in the owner's colour when `punto` is given.
Pulsable* chip(const QString& id, const QString& etiqueta, std::optional<estilo::Rgb> punto, bool elegido);

using AlElegirCuenta = void (*)(TarveloApp&, Id);
using AlElegirPersona = void (*)(TarveloApp&, Persona);

// One option "{prefijo}-Ella" or "{prefijo}-Yo" labelled with the partner's name; the
// caller puts both in one `recuadro`.
Pulsable* elegir_persona(const QString& prefijo, TarveloApp& app, Persona elegida, AlElegirPersona al_elegir,
                         Persona persona);

// The click bodies of the fixed option sets.
void elegir_tipo_cuenta(TarveloApp& app, TipoCuenta tipo);
void elegir_tipo_ingreso(TarveloApp& app, TipoIngreso tipo);
void elegir_modo_deuda(TarveloApp& app, bool en_cuotas);
void elegir_semana_o_mes(TarveloApp& app, Periodo periodo);

// One `opcion` labelled and named `etiqueta`, selected when `valor` is `actual`; its click
// runs `al_elegir` with `valor`.
template <class T>
Pulsable* opcion_con_accion(TarveloApp& app, T valor, const QString& etiqueta, T actual,
                            void (*al_elegir)(TarveloApp&, T));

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

// "Efectivo", "Banco", "Billetera virtual", "Tarjeta de crédito" as chips on `tipo_cuenta_form`.
std::vector<OpcionDe<TipoCuenta>> chips_tipo_cuenta(TarveloApp& app);
// "Sueldo", "Otro ingreso", "Ya tenía" as options on `tipo_ingreso_form`.
std::vector<OpcionDe<TipoIngreso>> chips_tipo_ingreso(TarveloApp& app);

// "{nombre}: {plata}" in a pill of the person's colour; "sin cargar" before any money, the
// text red when the money is below zero.
QWidget* saldo_de_persona(const Libro& libro, Persona persona);
// The same with the person's `plata_anotada`, already worked out.
QWidget* saldo_de_persona(const Libro& libro, Persona persona, std::optional<Monto> anotada);

}  // namespace tarvelo
