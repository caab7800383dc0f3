#pragma once
// The status banner and the two-step delete button; both follow the root view by themselves.

#include <QLabel>

class QBoxLayout;

#include "modelo/libro.hpp"

namespace tarvelo {

class TarveloApp;
class Pulsable;

// The banner ("aviso") of a page, added at the end of `donde`: green information, violet
// error, hidden without a status.
QLabel* vista_aviso(TarveloApp& app, QBoxLayout* donde);

// The id of the delete button of a record: "borrar-Gasto(12)".
QString id_de_borrar(const Registro& registro);

// "borrar-Gasto(12)": a trash icon that arms the record on the first press, then the red
// "¿Borrar?" that deletes it on the second.
Pulsable* boton_borrar(TarveloApp& app, const Registro& registro);

}  // namespace tarvelo
