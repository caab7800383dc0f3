// Tarvelo: one window on the household's money book.
#include <QApplication>

#include "ui/shell/app.hpp"
#include "ui/shell/ventana.hpp"

int main(int, char**) {
  // The command line is not read: Qt gets the program's name alone.
  int argc = 1;
  char nombre[] = "tarvelo";
  char* argv[] = {nombre, nullptr};
  QApplication app(argc, argv);
  tarvelo::preparar_aplicacion(app);

  tarvelo::TarveloApp ventana;
  tarvelo::preparar_ventana(ventana);
  ventana.show();
  return QApplication::exec();
}
