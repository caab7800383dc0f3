// Crash safety: a process killed at any moment while it saves leaves "datos.json" (and
// every daily copy) holding one whole book that it wrote, never a torn or empty file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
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

TEST(Choque, UnGuardadoMatadoEnCualquierMomentoDejaUnLibroEntero) {
  prueba::CarpetaTemporal carpeta;
  // Sizes from a few hundred bytes to a few hundred kilobytes, so that kills land in every step.
  const std::vector<Libro> libros = {libro_de("Chico", 0), libro_de("Grande", 400), libro_de("Medio", 40),
                                     libro_de("Otro grande", 150)};
  std::set<std::string> textos;
  for (const auto& l : libros) {
    std::string t;
    escribir_libro(l, t);
    textos.insert(t);
  }
  prueba::SistemaFalso so;
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), libros[0], HOY_PRUEBA, so));
  // Kills land within a few saves' time, measured here: on a busy disk a save (its forced
  // writes above all) takes far longer than on an idle one.
  const auto antes = std::chrono::steady_clock::now();
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), libros[1], dias_despues(HOY_PRUEBA, -1), so));
  const auto un_guardado = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - antes);
  const auto espera_maxima = static_cast<useconds_t>(std::max<std::int64_t>(25000, 3 * un_guardado.count()));

  std::mt19937 azar(20251216);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  std::set<std::string> vistos;
  int muertes = 0;
  for (; muertes < 300 && std::chrono::steady_clock::now() < limite; ++muertes) {
    // A new day every few runs, so that the daily copy gets cut halfway too.
    const Fecha hoy = dias_despues(HOY_PRUEBA, muertes / 4);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      for (std::size_t i = muertes;; ++i) {
        if (!guardar_libro(carpeta.ruta(), libros[i % libros.size()], hoy, so)) _exit(1);
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, espera_maxima)(azar));
    ASSERT_EQ(kill(hijo, SIGKILL), 0);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the saving process stopped by itself";

    const std::string datos = prueba::leer(carpeta / "datos.json");
    ASSERT_TRUE(textos.contains(datos)) << "after kill " << muertes << ", " << datos.size() << " bytes";
    auto abierto = abrir_libro(carpeta.ruta());
    ASSERT_TRUE(abierto) << abierto.error().texto();
    ASSERT_NE(std::find(libros.begin(), libros.end(), abierto.valor().libro), libros.end());
    vistos.insert(datos);
  }
  EXPECT_GE(muertes, 50) << "too few kills to say anything";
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
