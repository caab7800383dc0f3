#pragma once
// The text inputs: created once with the root view and never rebuilt by a refresh.

#include <functional>
#include <string>

#include <QLabel>
#include <QLineEdit>

namespace tarvelo {

// A new empty input in `padre` showing `placeholder`: a change of its text runs `al_cambiar`,
// Enter runs `al_enter` (either may be empty). Both connections end with the input.
QLineEdit* crear_campo(QWidget* padre, const QString& placeholder, std::function<void()> al_cambiar,
                       std::function<void()> al_enter);

// The whole text without the Unicode white space at both ends.
std::string leer_texto(const QLineEdit* campo);
void poner_texto(QLineEdit* campo, const std::string& texto);

// The line under an amount input that shows, at every keystroke, how it will be read:
// " " while empty, "= $1.234,56", or "monto no válido" in red.
QLabel* vista_previa_monto(QLineEdit* campo);

}  // namespace tarvelo
