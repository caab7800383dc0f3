#pragma once
// The text inputs: created once with the root view and never rebuilt by a refresh.

#include <functional>
#include <string>

#include <QLabel>
#include <QLineEdit>

namespace tarvelo {

class TarveloApp;

// A new empty input showing `placeholder`: a change of its text refreshes what depends on
// typed text, Enter runs `al_enter`. Both connections end with the input or the view.
QLineEdit* crear_campo(TarveloApp& app, const QString& placeholder, std::function<void()> al_enter);

// The whole text without the Unicode white space at both ends.
std::string leer_texto(const QLineEdit* campo);
void poner_texto(QLineEdit* campo, const std::string& texto);

// The line under an amount input that shows, at every keystroke, how it will be read:
// " " while empty, "= $1.234,56", or "monto no válido" in red.
QLabel* vista_previa_monto(QLineEdit* campo);

}  // namespace tarvelo
