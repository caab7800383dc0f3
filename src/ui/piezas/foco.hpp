#pragma once
// The keyboard's way through the window.

#include <QWidget>

namespace tarvelo {

// Chains every widget under `raiz` that Tab can reach (hidden ones too, so that a block
// that shows later is already in its place) in the order the layouts place them: top to
// bottom, left to right, as the screen reads; of a stack of pages, the page shown. Widgets
// already in that order are left alone.
void ordenar_tabulacion(QWidget* raiz);

// The shown widget under `raiz` named `id` that Tab can reach, or null.
QWidget* enfocable_por_id(QWidget* raiz, const QString& id);

}  // namespace tarvelo
