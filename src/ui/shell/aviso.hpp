#pragma once
// The status banner and the two-step delete button; both follow the root view by themselves.

#include <QLabel>

#include "modelo/libro.hpp"

namespace tarvelo {

class TarveloApp;
class Pulsable;

// The banner ("aviso") of the page that places it: green information, violet error,
// hidden without a status.
QLabel* vista_aviso(TarveloApp& app);

// "borrar-Gasto(12)": a trash icon that arms the record on the first press, then the red
// "¿Borrar?" that deletes it on the second.
Pulsable* boton_borrar(TarveloApp& app, const Registro& registro);

}  // namespace tarvelo
