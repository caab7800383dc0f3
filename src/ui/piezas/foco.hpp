#pragma once
// The keyboard's way through the window.

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QWidget>

class QScrollArea;

namespace tarvelo {

// Chains every widget under `raiz` that Tab can reach (hidden ones too, so that a block
// that shows later is already in its place) in the order the layouts place them: top to
// bottom, left to right, as the screen reads; of a stack of pages, the page shown. Widgets
// already in that order are left alone.
void ordenar_tabulacion(QWidget* raiz);

// The stops Tab can reach under `raiz` (hidden ones too), in the order the layouts place them.
std::vector<QWidget*> paradas_de(QWidget* raiz);

// The first stop on the page of `area` that lies whole inside its view, in screen order, or null.
QWidget* primera_parada_a_la_vista(QScrollArea* area);

// Whether Tab can reach `w` now: it takes the focus from Tab and is shown and enabled.
bool se_puede_enfocar(const QWidget* w);

// Whether `w` lies whole inside the view of the scroll area that holds it (or has none).
bool a_la_vista(QWidget* w);

// After a form under `raiz` closed with the focus in it: once the page is laid out again, the
// focus goes to the control named `id` (the one that opened the form) when it is shown, else
// to the stop nearest to `donde` (global) on screen; unless the focus is somewhere by then.
void devolver_foco(QWidget* raiz, const QString& id, QPoint donde);

// The same for `form`, about to close: only when the focus is in it, or nowhere (it would
// otherwise go to the next input down the page, and the page would scroll there).
void devolver_foco_al_cerrar(QWidget* form, QWidget* raiz, const QString& id);

// The shown widget under `raiz` named `id` that Tab can reach, or null.
QWidget* enfocable_por_id(QWidget* raiz, const QString& id);

// Whether `principal` takes the keyboard focus before it is brought into view, and with its
// text selected (an amount proposed, typed over).
enum class DarFoco : std::uint8_t { No, Si, Seleccionando };

// Once the refresh asked for has run, and what it queued in turn (a focus given back): scrolls
// the page that holds `principal` so that it shows whole, and `junto` with it when both fit in
// the view; when they do not, `principal` wins (keys must never go into a field nobody sees).
// A null `principal` stands for the keyboard focus when it is on `junto`'s page, else for
// `junto` alone. A scroll area follows neither the focus nor what a refresh shows by itself.
void traer_a_la_vista(QWidget* principal, QWidget* junto = nullptr, DarFoco dar = DarFoco::No);

// Before the row that holds the keyboard focus is deleted from its list: once the list is
// shown again without it, the focus goes to the same control of the next row, else of the
// previous one, else to the list's control nearest in view. A row inside a row (a payment
// of a debt's card) looks among its own card's rows only.
void seguir_foco_al_borrar();

// Hides `w`; when it holds the keyboard focus the focus is dropped rather than handed on,
// so that the page does not scroll to the next input.
void ocultar_sin_mover_la_vista(QWidget* w);

}  // namespace tarvelo
