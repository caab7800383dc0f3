// The exclusive lock on the lock file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <variant>

#include "plataforma/candado.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::Llamada;
using prueba::SistemaFalso;

// True only when tomar failed and the failure says another holder has the lock; a success or any
// other failure, such as an open error, gives false, so the tests can tell a busy lock from a
// system error.
bool ocupado(const std::variant<Candado, FalloCandado>& r) {
  return std::holds_alternative<FalloCandado>(r) && std::get<FalloCandado>(r).ocupado();
}

// Within one process a second tomar on the same path is refused while the first Candado lives, and
// leaving the inner block destroys it and frees the path.
TEST(Candado, UnoSoloALaVezYSeSueltaAlDestruirlo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "en-uso.lock";
  {
    auto primero = Candado::tomar(ruta);
    ASSERT_TRUE(std::holds_alternative<Candado>(primero));
    EXPECT_TRUE(std::get<Candado>(primero).tomado());
    EXPECT_TRUE(std::filesystem::exists(ruta));
    // The Candado or failure from this second tomar is a temporary, gone at the end of the line.
    EXPECT_TRUE(ocupado(Candado::tomar(ruta)));
  }
  EXPECT_TRUE(std::holds_alternative<Candado>(Candado::tomar(ruta)));
  EXPECT_TRUE(std::filesystem::exists(ruta)) << "the lock file is never deleted";
}

TEST(Candado, NoTocaLoQueHayEnElArchivo) {
  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "en-uso.lock", "algo de otro");
  // Taking the lock on a file that already holds bytes must leave them as they were: the lock file
  // is opened, not truncated.
  ASSERT_TRUE(std::holds_alternative<Candado>(Candado::tomar(carpeta / "en-uso.lock")));
  EXPECT_EQ(prueba::leer(carpeta / "en-uso.lock"), "algo de otro");
}

TEST(Candado, MoverloPasaElCandadoYAsignarloSueltaElViejo) {
  CarpetaTemporal carpeta;
  const auto a = carpeta / "a.lock";
  const auto b = carpeta / "b.lock";
  Candado uno = std::get<Candado>(Candado::tomar(a));
  Candado dos = std::move(uno);
  // A moved-from Candado reports that it holds nothing, while the lock on a.lock stays held by
  // dos.
  EXPECT_FALSE(uno.tomado());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_TRUE(dos.tomado());
  EXPECT_TRUE(ocupado(Candado::tomar(a)));

  // The lock on b.lock is taken first, then the assignment gives up the one on a.lock that dos
  // held.
  dos = std::get<Candado>(Candado::tomar(b));
  EXPECT_TRUE(std::holds_alternative<Candado>(Candado::tomar(a))) << "the replaced lock is released";
  EXPECT_TRUE(ocupado(Candado::tomar(b)));
}

TEST(Candado, OtroProcesoLoTieneHastaQueTermina) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "en-uso.lock";
  // listo carries the child's result to the parent; seguir keeps the child, and so its lock, alive
  // until the parent writes one byte.
  int listo[2], seguir[2];
  ASSERT_EQ(pipe(listo), 0);
  ASSERT_EQ(pipe(seguir), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    auto c = Candado::tomar(ruta);
    const char ok = std::holds_alternative<Candado>(c) ? 's' : 'n';
    char nada;
    // The read blocks until the parent writes; exit code 2 marks a pipe failure rather than a lock
    // failure.
    if (write(listo[1], &ok, 1) != 1 || read(seguir[0], &nada, 1) < 0) _exit(2);
    // _exit ends the child without running the destructors in this scope, so the child never
    // removes the folder the parent still uses.
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(listo[0], &ok, 1), 1);
  ASSERT_EQ(ok, 's');
  // The child still holds the lock at this point, so a tomar from this process is reported as
  // busy.
  EXPECT_TRUE(ocupado(Candado::tomar(ruta)));
  ASSERT_EQ(write(seguir[1], "x", 1), 1);
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  // The child's lock ends with its process, so the path is free again.
  EXPECT_TRUE(std::holds_alternative<Candado>(Candado::tomar(ruta)));
  for (int fd : {listo[0], listo[1], seguir[0], seguir[1]}) close(fd);
}

TEST(Candado, FallosDelSistema) {
  CarpetaTemporal carpeta;
  // A missing parent folder is not created: tomar fails at the Abrir step with ENOENT.
  auto sin_carpeta = Candado::tomar(carpeta / "no-hay" / "en-uso.lock");
  ASSERT_TRUE(std::holds_alternative<FalloCandado>(sin_carpeta));
  EXPECT_EQ(std::get<FalloCandado>(sin_carpeta).paso, FalloCandado::Paso::Abrir);
  EXPECT_EQ(std::get<FalloCandado>(sin_carpeta).codigo, ENOENT);

  SistemaFalso so;
  // ENOLCK is a failure of the lock call that does not count as busy.
  so.fallar(Llamada::Bloquear, ENOLCK);
  auto sin_bloqueo = Candado::tomar(carpeta / "en-uso.lock", so);
  ASSERT_TRUE(std::holds_alternative<FalloCandado>(sin_bloqueo));
  const auto& f = std::get<FalloCandado>(sin_bloqueo);
  EXPECT_EQ(f.paso, FalloCandado::Paso::Bloquear);
  EXPECT_EQ(f.codigo, ENOLCK);
  EXPECT_FALSE(f.ocupado());
  // abiertos lists the descriptors opened through SistemaFalso and not yet closed by it.
  EXPECT_TRUE(so.abiertos.empty()) << "the file is closed when the lock fails";
}

TEST(Candado, SeCierraPorElMismoSistemaQueLoAbrio) {
  CarpetaTemporal carpeta;
  SistemaFalso so;
  {
    // The Candado holds its descriptor through so, so its destructor must close it there for
    // abiertos to empty.
    auto c = Candado::tomar(carpeta / "en-uso.lock", so);
    ASSERT_TRUE(std::holds_alternative<Candado>(c));
    EXPECT_EQ(so.abiertos.size(), 1u);
  }
  EXPECT_TRUE(so.abiertos.empty());
}

}  // namespace
}  // namespace tarvelo
