// tarvelo_libro_grande escribir CARPETA [ESCALA]: writes the generated book as CARPETA/datos.json.
// tarvelo_libro_grande abrir CARPETA: opens the data there, as the program does at start, and exits.
// tarvelo_libro_grande saldos CARPETA: opens it and prints every account's balance.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "almacen/almacen.hpp"
#include "almacen/documento.hpp"
#include "generar_libro.hpp"
#include "modelo/cuentas.hpp"

int main(int argc, char** argv) {
  using namespace tarvelo;
  // With fewer than two arguments `orden` is empty and the usage line is printed.
  const std::string_view orden = argc >= 3 ? argv[1] : "";
  if (orden == "escribir") {
    // A non-numeric ESCALA gives 0 from `atoi`, and so a book with accounts but no records.
    const unsigned escala = argc >= 4 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    std::string texto;
    escribir_libro(generar_libro(escala), texto);
    // Creates the folder first, so CARPETA may be new.
    std::filesystem::create_directories(argv[2]);
    std::ofstream(std::filesystem::path(argv[2]) / "datos.json", std::ios::binary) << texto;
    std::printf("%zu bytes\n", texto.size());
    return 0;
  }
  if (orden == "abrir" || orden == "saldos") {
    auto abierto = abrir_libro(argv[2]);
    if (!abierto) {
      std::fprintf(stderr, "%s\n", abierto.error().texto().c_str());
      return 1;
    }
    const Libro& l = abierto.valor().libro;
    if (orden == "saldos") {
      const std::vector<SaldoDeCuenta> saldos = saldos_de_cuentas(l);
      // Each balance is paired with the account at the same index in `l.cuentas`.
      for (std::size_t i = 0; i < saldos.size(); ++i) {
        std::printf("%s (%s): %lld\n", l.cuentas[i].nombre.c_str(), nombre_de_persona(l, l.cuentas[i].dueno).c_str(),
                    static_cast<long long>(saldos[i].saldo));
      }
      return 0;
    }
    std::printf("%zu gastos, %zu ingresos, %zu deudas, %zu pases, %zu ajustes\n", l.gastos.size(),
                l.ingresos.size(), l.deudas.size(), l.pases.size(), l.ajustes.size());
    return 0;
  }
  // Exit codes: 0 on success, 1 when the data cannot be opened, 2 for a wrong command.
  std::fprintf(stderr, "uso: %s escribir CARPETA [ESCALA] | abrir CARPETA | saldos CARPETA\n", argv[0]);
  return 2;
}
