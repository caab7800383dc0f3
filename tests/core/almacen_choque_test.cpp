// Crash safety: a process killed at any step while it saves leaves "datos.json" (and
// every daily copy) holding one whole book that it wrote, never a torn or empty file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <vector>

#include "almacen/almacen.hpp"
#include "almacen/documento.hpp"
#include "almacen/guardar.hpp"
#include "comun/fechas_de_prueba.hpp"
#include "comun/libro_de_prueba.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

Libro libro_de(const std::string& nombre, int gastos) {
  Libro l = libro_nuevo();
  l.nombre_ella = nombre;
  for (int i = 0; i < gastos; ++i) con_gasto(l, {Parte{1 + static_cast<Id>(i % 2), 100 + i}}, i % 3);
  return l;
}

// The process dies just before its `paso`-th system call, every step of a save in turn,
// so that the kills cover the save whatever the disk's speed. Writes go in pieces of 4 KiB,
// so that kills land halfway through a document too.
TEST(Choque, UnGuardadoMatadoEnCualquierPasoDejaUnLibroEntero) {
  prueba::CarpetaTemporal carpeta;
  // Sizes from a few hundred bytes to a few hundred kilobytes.
  const std::vector<Libro> libros = {libro_de("Chico", 0), libro_de("Grande", 400), libro_de("Medio", 40),
                                     libro_de("Otro grande", 150)};
  std::set<std::string> textos;
  for (const auto& l : libros) {
    std::string t;
    escribir_libro(l, t);
    textos.insert(t);
  }
  constexpr std::size_t pedazo = 4096;
  prueba::SistemaFalso so;
  so.tope_por_escritura = pedazo;
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), libros[0], HOY_PRUEBA, so));
  // The calls of the largest book's save with its daily copy, then without one: the kills
  // run over more steps than that.
  so.registro.clear();
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), libros[1], dias_despues(HOY_PRUEBA, -1), so));
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), libros[1], dias_despues(HOY_PRUEBA, -1), so));
  const std::vector<prueba::Llamada> un_guardado = so.registro;
  const std::size_t pasos = un_guardado.size() + 10;

  std::set<std::string> vistos;
  std::set<prueba::Llamada> antes_de;  // the calls that a kill came just before
  for (std::size_t paso = 1; paso <= pasos; ++paso) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    // Each run on a new day, so that its first save copies the document for the day.
    const Fecha hoy = dias_despues(HOY_PRUEBA, static_cast<int>(paso));
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      close(tubo[0]);
      prueba::SistemaFalso muere;
      muere.tope_por_escritura = pedazo;
      muere.antes_de_cada_llamada = [&](std::size_t n, prueba::Llamada llamada) {
        if (n != paso) return;
        const auto cual = static_cast<char>(llamada);
        if (write(tubo[1], &cual, 1) != 1) _exit(2);
        kill(getpid(), SIGKILL);
      };
      for (std::size_t i = paso;; ++i) {
        if (!guardar_libro(carpeta.ruta(), libros[i % libros.size()], hoy, muere)) _exit(1);
      }
    }
    close(tubo[1]);
    char cual = 0;
    const bool aviso = read(tubo[0], &cual, 1) == 1;
    close(tubo[0]);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(aviso && WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the saving process stopped by itself";
    antes_de.insert(static_cast<prueba::Llamada>(cual));

    const std::string datos = prueba::leer(carpeta / "datos.json");
    ASSERT_TRUE(textos.contains(datos)) << "killed before call " << paso << ", " << datos.size() << " bytes";
    auto abierto = abrir_libro(carpeta.ruta());
    ASSERT_TRUE(abierto) << abierto.error().texto();
    ASSERT_NE(std::find(libros.begin(), libros.end(), abierto.valor().libro), libros.end());
    vistos.insert(datos);
  }
  EXPECT_EQ(antes_de, std::set<prueba::Llamada>(un_guardado.begin(), un_guardado.end()))
      << "some kind of call a save makes was never cut";
  EXPECT_GE(vistos.size(), 3u) << "the killed processes hardly ever saved";

  int copias = 0;
  for (const auto& e : std::filesystem::directory_iterator(carpeta / "respaldos")) {
    if (e.path().extension() != ".json") continue;  // a cut copy's temporary
    ++copias;
    EXPECT_TRUE(textos.contains(prueba::leer(e.path()))) << e.path();
  }
  EXPECT_GE(copias, 2);
}

}  // namespace
}  // namespace tarvelo
