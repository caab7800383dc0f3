// Tarvelo: one window on the household's money book.
#include "ui/shell/ventana.hpp"

int main(int, char**) { return tarvelo::correr_programa(); }
