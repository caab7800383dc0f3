// Saving: the document replaced whole, the daily copy, and every failure keeping the old
// document.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

#include "almacen/almacen.hpp"
#include "almacen/documento.hpp"
#include "almacen/guardar.hpp"
#include "comun/documento_de_prueba.hpp"
#include "comun/fechas_de_prueba.hpp"
#include "comun/libro_de_prueba.hpp"
#include "almacen_otra_ventana.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::nombres_en;
using prueba::Llamada;
using prueba::SistemaFalso;

// Tries to take the lock on "en-uso.lock" in the folder, and reports true only when Candado::tomar
// returns a Candado, so true means no one else holds a lock on that name right now.
bool candado_libre(const std::filesystem::path& carpeta) {
  return std::holds_alternative<Candado>(Candado::tomar(carpeta / "en-uso.lock"));
}

// Returns 0 when stat fails, so a missing file never equals any mode the tests expect. The 07777
// mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so a
// regular file with st_mode 0100600 gives 0600.
mode_t permisos_de(const std::filesystem::path& ruta) {
  struct stat st {};
  if (stat(ruta.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Sets the umask for one test, so that the bits a save leaves come from the save alone.
class UmaskTemporal {
 public:
  // umask returns the mask it replaces, which is stored so the destructor can put it back; copying
  // is deleted so that restore happens exactly once.
  explicit UmaskTemporal(mode_t m) : antes_(umask(m)) {}
  ~UmaskTemporal() { umask(antes_); }
  UmaskTemporal(const UmaskTemporal&) = delete;
  UmaskTemporal& operator=(const UmaskTemporal&) = delete;

 private:
  mode_t antes_;
};

// Each test gets its own temporary folder. respaldos is only a path, not a created folder, and it
// is declared after carpeta because its initializer reads carpeta, which must already be
// constructed.
class GuardarLibro : public testing::Test {
 protected:
  // Saves through the path overload with the real system calls; the tests expect the default day
  // HOY_PRUEBA to name its copy datos-2025-12-16.json.
  ResultadoDatos<Nada> guardar(const Libro& l, Fecha hoy = HOY_PRUEBA) { return guardar_libro(carpeta.ruta(), l, hoy); }
  std::string datos() const { return prueba::leer(carpeta / "datos.json"); }

  CarpetaTemporal carpeta;
  const std::filesystem::path respaldos = carpeta / "respaldos";
};

// With no earlier document there is nothing to copy, so not even the respaldos folder appears, and
// reopening gives back an equal book.
TEST_F(GuardarLibro, ElPrimerGuardadoEscribeElDocumentoYNingunaCopia) {
  const Libro l = libro_de("Ana", 3);
  ASSERT_TRUE(guardar(l));
  EXPECT_EQ(datos(), texto_de(l));
  EXPECT_EQ(nombres_en(carpeta.ruta()), std::set<std::string>{"datos.json"});
  auto abierto = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(abierto) << abierto.error().texto();
  EXPECT_EQ(abierto.valor().libro, l);
}

// Trace: the first save copies viejo to the 16th, the second leaves that copy alone, and the
// third, dated the 17th, copies what the second save wrote.
TEST_F(GuardarLibro, UnaCopiaPorDiaConLoQueHabiaAntesDelPrimerCambio) {
  // The copy takes bytes as they are: it neither reads nor checks the old document.
  const std::string viejo = "lo de ayer, tal cual\n";
  prueba::escribir(carpeta / "datos.json", viejo);
  const Libro uno = libro_de("Uno", 1), dos = libro_de("Dos", 2), tres = libro_de("Tres", 0);

  ASSERT_TRUE(guardar(uno));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), viejo);
  EXPECT_EQ(datos(), texto_de(uno));

  ASSERT_TRUE(guardar(dos));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), viejo) << "a day's copy is never refreshed";
  EXPECT_EQ(datos(), texto_de(dos));

  // Past midnight, with the program still running.
  ASSERT_TRUE(guardar(tres, dia(2025, 12, 17)));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-17.json"), texto_de(dos));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), viejo);
  EXPECT_EQ(datos(), texto_de(tres));
  EXPECT_EQ(nombres_en(respaldos), (std::set<std::string>{"datos-2025-12-16.json", "datos-2025-12-17.json"}));
  EXPECT_EQ(nombres_en(carpeta.ruta()), (std::set<std::string>{"datos.json", "respaldos"}));
}

// The copy of a first-version document is its raw text, not the text the book is rewritten to.
TEST_F(GuardarLibro, ElArchivoDeLaPrimeraVersionQuedaComoCopiaDelDia) {
  const std::string v1 = R"({"nombre_ella": "Ana", "ultimo_id": 4, "gastos": []})";
  prueba::escribir(carpeta / "datos.json", v1);
  auto abierto = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(abierto) << abierto.error().texto();
  ASSERT_TRUE(guardar(abierto.valor().libro));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), v1);
  EXPECT_EQ(datos(), texto_de(abierto.valor().libro));
}

// A regular file named respaldos makes the copy's folder impossible to create. The error chain
// holds only the system's message, ending in " (os error N)". The loop shows a second attempt
// fails the same way and still writes no temporary file.
TEST_F(GuardarLibro, RespaldosComoArchivoHaceFallarCadaGuardado) {
  const std::string viejo = texto_de(libro_de("Viejo", 1));
  prueba::escribir(carpeta / "datos.json", viejo);
  prueba::escribir(respaldos, "no soy una carpeta");
  for (int vez = 0; vez < 2; ++vez) {
    auto r = guardar(libro_de("Nuevo", 2));
    ASSERT_FALSE(r);
    ASSERT_EQ(r.error().cadena.size(), 1u) << "the system's error alone";
    EXPECT_TRUE(r.error().cadena[0].ends_with(")")) << r.error().texto();
    EXPECT_NE(r.error().cadena[0].find(" (os error "), std::string::npos) << r.error().texto();
    EXPECT_EQ(datos(), viejo);
    EXPECT_FALSE(std::filesystem::exists(carpeta / "datos.json.tmp")) << "no change is written without the copy";
  }
}

TEST_F(GuardarLibro, UnTemporalQueQuedoNoEstorba) {
  prueba::escribir(carpeta / "datos.json.tmp", std::string(5000, '#'));
  const Libro l = libro_de("Ana", 1);
  ASSERT_TRUE(guardar(l));
  EXPECT_EQ(datos(), texto_de(l));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "datos.json.tmp"));
}

// Every write is cut to at most 10 bytes and the fourth write call fails with EINTR, so the save
// must keep writing the rest and retry. An empty abiertos means every descriptor it opened was
// closed.
TEST_F(GuardarLibro, EscriturasCortasEInterrumpidasTerminanElDocumento) {
  SistemaFalso so;
  so.tope_por_escritura = 10;
  so.fallar(Llamada::Escribir, EINTR, 4);
  const Libro l = libro_de("Ana", 20);
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), l, HOY_PRUEBA, so));
  EXPECT_EQ(datos(), texto_de(l));
  EXPECT_TRUE(so.abiertos.empty());
}

// vez is which call of that kind fails, counting from 1. A code of 0 on Escribir stands for a
// write that returns zero bytes, which is reported as "failed to write whole buffer" rather than
// as a system error.
struct CasoFalla {
  const char* nombre;
  bool copia_hecha;  // today's copy is already there, so the first calls are the document's own
  Llamada llamada;
  int codigo;
  int vez;
  std::string texto;
  friend void PrintTo(const CasoFalla& c, std::ostream* os) { *os << c.nombre; }
};

class GuardarConFalla : public GuardarLibro, public testing::WithParamInterface<CasoFalla> {};

// With copia_hecha the day's copy already exists, so the failing call hits the document's own
// save; without it the failing call hits the copy. Either way the old document stays, no
// descriptor stays open, and no half copy is left. The real save afterwards must then make the
// copy from viejo.
TEST_P(GuardarConFalla, DaSuMensajeYNoPierdeNada) {
  const auto& c = GetParam();
  const std::string viejo = texto_de(libro_de("Viejo", 1));
  prueba::escribir(carpeta / "datos.json", viejo);
  if (c.copia_hecha) {
    std::filesystem::create_directory(respaldos);
    prueba::escribir(respaldos / "datos-2025-12-16.json", "copia de la mañana");
  }
  const Libro nuevo = libro_de("Nuevo", 2);
  SistemaFalso so;
  so.fallar(c.llamada, c.codigo, c.vez);

  auto r = guardar_libro(carpeta.ruta(), nuevo, HOY_PRUEBA, so);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texto(), c.texto);
  EXPECT_EQ(datos(), viejo);
  EXPECT_TRUE(so.abiertos.empty());
  if (c.copia_hecha) {
    EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), "copia de la mañana");
  } else {
    EXPECT_FALSE(std::filesystem::exists(respaldos / "datos-2025-12-16.json")) << "no torn copy stands for the day";
  }

  // The next save goes through over whatever the failed one left.
  ASSERT_TRUE(guardar(nuevo));
  EXPECT_EQ(datos(), texto_de(nuevo));
  if (!c.copia_hecha) {
    EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), viejo);
  }
}

// Only a failed rename of the document gets the "No pude reemplazar el archivo de datos" prefix;
// every other case gives the system's message alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, GuardarConFalla,
    testing::Values(
        CasoFalla{"NoSeCreaElTemporal", true, Llamada::Abrir, EACCES, 1, "Permission denied (os error 13)"},
        CasoFalla{"EscrituraFallida", true, Llamada::Escribir, ENOSPC, 1, "No space left on device (os error 28)"},
        CasoFalla{"EscrituraDeCeroBytes", true, Llamada::Escribir, 0, 1, "failed to write whole buffer"},
        CasoFalla{"SincronizacionFallida", true, Llamada::Sincronizar, EIO, 1, "Input/output error (os error 5)"},
        CasoFalla{"CierreFallido", true, Llamada::Cerrar, EIO, 1, "Input/output error (os error 5)"},
        CasoFalla{"NoSeReemplaza", true, Llamada::Renombrar, EACCES, 1,
                  "No pude reemplazar el archivo de datos: Permission denied (os error 13)"},
        CasoFalla{"NoSeLeeParaLaCopia", false, Llamada::Leer, EIO, 1, "Input/output error (os error 5)"},
        CasoFalla{"LaCopiaNoSeEscribe", false, Llamada::Escribir, ENOSPC, 1, "No space left on device (os error 28)"},
        CasoFalla{"LaCopiaNoSeRenombra", false, Llamada::Renombrar, EACCES, 1, "Permission denied (os error 13)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The copy's rename succeeds and the document's rename fails, so the copy holds "viejo" and
// datos.json is untouched. The full new text stays behind at datos.json.tmp. The error chain has
// two entries, context first and then the system's message.
TEST_F(GuardarLibro, UnReemplazoFallidoDejaElDocumentoRechazadoEnElTemporal) {
  prueba::escribir(carpeta / "datos.json", "viejo");
  SistemaFalso so;
  so.fallar(Llamada::Renombrar, EBUSY, 2);  // the first rename is the day's copy
  const Libro nuevo = libro_de("Nuevo", 1);
  auto r = guardar_libro(carpeta.ruta(), nuevo, HOY_PRUEBA, so);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().cadena,
            (std::vector<std::string>{"No pude reemplazar el archivo de datos", "Device or resource busy (os error 16)"}));
  EXPECT_EQ(datos(), "viejo");
  EXPECT_EQ(prueba::leer(carpeta / "datos.json.tmp"), texto_de(nuevo));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), "viejo");
}

TEST_F(GuardarLibro, SiNoSePuedeAsegurarLaCarpetaElGuardadoValeIgual) {
  // The rename already took effect; calling it a failure would leave the book in memory
  // behind the file.
  SistemaFalso so;
  // The folder starts empty, so no copy is made and there are only two syncs. The first is the
  // document's own, whose failure aborts a save in the SincronizacionFallida case; this one is the
  // second.
  so.fallar(Llamada::Sincronizar, EINVAL, 2);
  const Libro l = libro_de("Ana", 1);
  ASSERT_TRUE(guardar_libro(carpeta.ruta(), l, HOY_PRUEBA, so));
  EXPECT_EQ(datos(), texto_de(l));
}

// A book the user made private stays private: the new document and the day's copy keep
// the old document's permission bits.
class GuardarConPermisos : public GuardarLibro, public testing::WithParamInterface<mode_t> {};

// A umask of 0 means any bit the save drops or adds is its own doing. 0444 shows that a document
// its owner cannot write is still replaced. The second save, on the 17th, checks that bits carry
// over again from a document that earlier saves wrote.
TEST_P(GuardarConPermisos, ElDocumentoYLasCopiasConservanLosBits) {
  const UmaskTemporal umask_abierta(0);
  const mode_t modo = GetParam();
  prueba::escribir(carpeta / "datos.json", "viejo");
  std::filesystem::permissions(carpeta / "datos.json", static_cast<std::filesystem::perms>(modo));

  ASSERT_TRUE(guardar(libro_de("Uno", 1)));
  EXPECT_EQ(permisos_de(carpeta / "datos.json"), modo);
  EXPECT_EQ(permisos_de(respaldos / "datos-2025-12-16.json"), modo);
  ASSERT_TRUE(guardar(libro_de("Dos", 2), dia(2025, 12, 17)));
  EXPECT_EQ(permisos_de(carpeta / "datos.json"), modo);
  EXPECT_EQ(permisos_de(respaldos / "datos-2025-12-17.json"), modo);
  EXPECT_EQ(datos(), texto_de(libro_de("Dos", 2)));
}

// Cases are named by the mode in octal, so 0640 becomes "640".
INSTANTIATE_TEST_SUITE_P(Modos, GuardarConPermisos, testing::Values(0600, 0444, 0640, 0644),
                         [](const auto& info) { return fmt::format("{:o}", info.param); });

// Even with umask 0, a document with no predecessor comes out 0600, so the save sets the mode
// itself instead of leaving it to the umask.
TEST_F(GuardarLibro, UnDocumentoNuevoEsSoloDeSuDueno) {
  const UmaskTemporal umask_abierta(0);
  ASSERT_TRUE(guardar(libro_de("Ana", 1)));
  EXPECT_EQ(permisos_de(carpeta / "datos.json"), 0600u);
}

// Saved by its owner, a normal user, as the program runs: the bits are kept even on a
// document its owner may not write to.
TEST_F(GuardarLibro, UnUsuarioComunConservaLosBitsDeSuLibro) {
  const passwd* comun = prueba::usuario_comun();
  // Runs only as root with the user nobody available, since the folder and the document are handed
  // to that user before saving as them.
  if (geteuid() != 0 || comun == nullptr) GTEST_SKIP() << "needs root to hand the folder to the user nobody";
  prueba::escribir(carpeta / "datos.json", "viejo");
  std::filesystem::permissions(carpeta / "datos.json", static_cast<std::filesystem::perms>(0444));
  ASSERT_EQ(chown(carpeta.ruta().c_str(), comun->pw_uid, comun->pw_gid), 0);
  ASSERT_EQ(chown((carpeta / "datos.json").c_str(), comun->pw_uid, comun->pw_gid), 0);

  const Libro uno = libro_de("Uno", 1), dos = libro_de("Dos", 2);
  // The optional is empty when the switch to the user failed; its value is whether both saves
  // succeeded, the second on the 17th so that a second copy is made from uno.
  const auto guardado = prueba::como_usuario_comun([&] {
    return guardar_libro(carpeta.ruta(), uno, HOY_PRUEBA).ok() &&
           guardar_libro(carpeta.ruta(), dos, dia(2025, 12, 17)).ok();
  });
  ASSERT_TRUE(guardado.has_value()) << "could not act as the user nobody";
  ASSERT_TRUE(*guardado);
  EXPECT_EQ(datos(), texto_de(dos));
  EXPECT_EQ(permisos_de(carpeta / "datos.json"), 0444u);
  EXPECT_EQ(permisos_de(respaldos / "datos-2025-12-16.json"), 0444u);
  EXPECT_EQ(permisos_de(respaldos / "datos-2025-12-17.json"), 0444u);
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-17.json"), texto_de(uno));
}

TEST_F(GuardarLibro, OtroUsuarioNoLeeUnLibroPrivadoNiSusCopias) {
  // Mode 0711 lets other users pass through the folder without listing it, so only each file's own
  // bits decide whether they can read it.
  std::filesystem::permissions(carpeta.ruta(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec |
                                                   std::filesystem::perms::group_exec);
  prueba::escribir(carpeta / "publico", "cualquiera lo lee");
  std::filesystem::permissions(carpeta / "publico", static_cast<std::filesystem::perms>(0644));
  // Checks the probe on a 0644 file first: an empty optional means it cannot act as another user,
  // and false would mean it cannot detect a readable file at all.
  const auto control = prueba::otro_usuario_puede_leer(carpeta / "publico");
  if (!control) GTEST_SKIP() << "acting as the user nobody needs root; GuardarConPermisos checks the bits themselves";
  ASSERT_TRUE(*control) << "the check cannot tell a readable file from a private one";

  prueba::escribir(carpeta / "datos.json", "viejo");
  std::filesystem::permissions(carpeta / "datos.json", static_cast<std::filesystem::perms>(0600));
  ASSERT_TRUE(guardar(libro_de("Ana", 1)));
  EXPECT_EQ(prueba::otro_usuario_puede_leer(carpeta / "datos.json"), false);
  EXPECT_EQ(prueba::otro_usuario_puede_leer(respaldos / "datos-2025-12-16.json"), false);
}

// A link planted at a temporary name, pointing at a file of someone else's.
class GuardarConEnlacePlantado : public GuardarLibro, public testing::WithParamInterface<bool> {
 protected:
  // A true parameter plants a symbolic link at `en`, false a hard link, both leading to a file
  // holding "de otro".
  void plantar(const std::filesystem::path& ajeno, const std::filesystem::path& en) {
    prueba::escribir(ajeno, "de otro");
    if (GetParam()) {
      std::filesystem::create_symlink(ajeno, en);
    } else {
      std::filesystem::create_hard_link(ajeno, en);
    }
  }
};

TEST_P(GuardarConEnlacePlantado, ElArchivoAlQueApuntaQuedaIntacto) {
  const std::string viejo = texto_de(libro_de("Viejo", 1));
  prueba::escribir(carpeta / "datos.json", viejo);
  std::filesystem::create_directory(respaldos);
  plantar(carpeta / "ajeno-1", carpeta / "datos.json.tmp");
  plantar(carpeta / "ajeno-2", respaldos / "datos-2025-12-16.json.tmp");

  const Libro nuevo = libro_de("Nuevo", 2);
  ASSERT_TRUE(guardar(nuevo));
  EXPECT_EQ(prueba::leer(carpeta / "ajeno-1"), "de otro");
  EXPECT_EQ(prueba::leer(carpeta / "ajeno-2"), "de otro");
  EXPECT_EQ(datos(), texto_de(nuevo));
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), viejo);
  EXPECT_EQ(nombres_en(respaldos), std::set<std::string>{"datos-2025-12-16.json"});
  EXPECT_FALSE(std::filesystem::is_symlink(carpeta / "datos.json"));
}

// testing::Bool() runs the test once with each kind of link.
INSTANTIATE_TEST_SUITE_P(Enlaces, GuardarConEnlacePlantado, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Simbolico" : "Duro"); });

// Only leftover ".tmp" copies are removed, including one that is a symbolic link, and removing
// that link leaves its target alone. Finished copies and the user's other files stay.
TEST_F(GuardarLibro, LaCopiaDelDiaQuitaLasCopiasQueQuedaronAMedias) {
  prueba::escribir(carpeta / "datos.json", "viejo");
  std::filesystem::create_directory(respaldos);
  prueba::escribir(respaldos / "datos-2025-12-01.json.tmp", "a medias");
  prueba::escribir(carpeta / "ajeno", "de otro");
  std::filesystem::create_symlink(carpeta / "ajeno", respaldos / "datos-2025-12-02.json.tmp");
  prueba::escribir(respaldos / "datos-2025-12-03.json", "copia entera");
  prueba::escribir(respaldos / "notas.txt", "del usuario");

  ASSERT_TRUE(guardar(libro_de("Ana", 1)));
  EXPECT_EQ(nombres_en(respaldos), (std::set<std::string>{"datos-2025-12-03.json", "datos-2025-12-16.json",
                                                          "notas.txt"}));
  EXPECT_EQ(prueba::leer(carpeta / "ajeno"), "de otro");
}

// A user who keeps the book elsewhere and links it into the data folder.
TEST_F(GuardarLibro, UnDatosQueEsEnlaceSeGuardaDondeApunta) {
  std::filesystem::create_directory(carpeta / "nube");
  const auto libro = carpeta / "nube/libro.json";
  const Libro viejo = libro_de("Viejo", 1);
  prueba::escribir(libro, texto_de(viejo));
  std::filesystem::permissions(libro, static_cast<std::filesystem::perms>(0640));
  // The link is relative, so it resolves against the data folder; the save must keep the link and
  // write the book where it points, with the book's own 0640 bits.
  std::filesystem::create_symlink("nube/libro.json", carpeta / "datos.json");
  {
    auto abierto = abrir_libro(carpeta.ruta());
    ASSERT_TRUE(abierto) << abierto.error().texto();
    EXPECT_EQ(abierto.valor().libro, viejo);
  }

  const Libro nuevo = libro_de("Nuevo", 2);
  ASSERT_TRUE(guardar(nuevo));
  ASSERT_TRUE(std::filesystem::is_symlink(carpeta / "datos.json"));
  EXPECT_EQ(std::filesystem::read_symlink(carpeta / "datos.json"), "nube/libro.json");
  EXPECT_EQ(prueba::leer(libro), texto_de(nuevo));
  EXPECT_EQ(permisos_de(libro), 0640u);
  EXPECT_EQ(prueba::leer(respaldos / "datos-2025-12-16.json"), texto_de(viejo));
  // Nothing of the save is left beside the book; the lock file is the opening's, which
  // locks the folder where the book really is.
  EXPECT_EQ(nombres_en(carpeta / "nube"), (std::set<std::string>{"en-uso.lock", "libro.json"}));
}

TEST_F(GuardarLibro, UnaTuberiaNoDetieneElGuardado) {
  const auto temporal = carpeta / "datos.json.tmp";
  // The pipe sits at the temporary name. esperas_en_tuberia counts every time the save would have
  // blocked on a pipe, so 0 means it never did, and the save still succeeds.
  ASSERT_EQ(mkfifo(temporal.c_str(), 0600), 0);
  const Libro l = libro_de("Ana", 1);
  SistemaFalso so;
  const auto hecho = guardar_libro(carpeta.ruta(), l, HOY_PRUEBA, so);
  EXPECT_EQ(so.esperas_en_tuberia, 0) << "the save waited on the pipe at the temporary name";
  ASSERT_TRUE(hecho) << hecho.error().texto();
  EXPECT_EQ(datos(), texto_de(l));

  // One at "datos.json" itself cannot be copied for the day: the save stops, at once.
  std::filesystem::remove(carpeta / "datos.json");
  ASSERT_EQ(mkfifo((carpeta / "datos.json").c_str(), 0600), 0);
  // Moving to the 17th forces a new day's copy, which must read datos.json; since it is a pipe,
  // the save refuses with a message naming the path and the kind of file.
  const auto rechazado = guardar_libro(carpeta.ruta(), l, dia(2025, 12, 17), so);
  EXPECT_EQ(so.esperas_en_tuberia, 0) << "the save waited on the pipe at the data file";
  ASSERT_FALSE(rechazado);
  EXPECT_EQ(rechazado.error().texto(), "No pude leer " + (carpeta / "datos.json").string() +
                                            ": no es un archivo común (es una tubería con nombre)");
}

// "en-uso.lock" deleted while a window has the book open: a second window takes a lock on a
// new file of that name and opens the same book. The first one's next save is refused, so
// that the second one's records stay; the second one keeps saving.
TEST_F(GuardarLibro, ConElCandadoBorradoOtraVentanaNoPisaLoGuardado) {
  auto primera = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(primera) << primera.error().texto();
  const Libro uno = libro_de("Uno", 1);
  // Saves through the window's own Almacen rather than the path, so the lock this window took on
  // opening is the one that save relies on.
  ASSERT_TRUE(guardar_libro(primera.valor().almacen, uno, HOY_PRUEBA));
  std::filesystem::remove(carpeta / "en-uso.lock");

  std::optional<Almacen> segunda;
  // The helper fills segunda with the second window's Almacen; ASSERT_NO_FATAL_FAILURE stops this
  // test when the helper fails one of its own assertions.
  ASSERT_NO_FATAL_FAILURE(prueba::abre_y_guarda_otra_ventana(primera.valor().almacen, carpeta.ruta(), uno, segunda));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "datos.json.tmp"));

  const Libro despues = libro_de("Despues", 4);
  ASSERT_TRUE(guardar_libro(*segunda, despues, HOY_PRUEBA));
  EXPECT_EQ(datos(), texto_de(despues));
}

// Deleted, or replaced by another file, with no other window open: the save takes the lock
// again on what the name holds, and from then on a second opening is refused as usual.
TEST_F(GuardarLibro, ConElCandadoBorradoOReemplazadoSeVuelveATomar) {
  auto abierto = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(abierto) << abierto.error().texto();
  Almacen& almacen = abierto.valor().almacen;
  for (const bool reemplazado : {false, true}) {
    SCOPED_TRACE(reemplazado ? "reemplazado" : "borrado");
    std::filesystem::remove(carpeta / "en-uso.lock");
    if (reemplazado) prueba::escribir(carpeta / "en-uso.lock", "");
    // Right after deletion, or after an empty file is put in its place, a fresh Candado::tomar
    // succeeds, so the open Almacen's lock no longer guards the name.
    EXPECT_TRUE(candado_libre(carpeta.ruta()));
    const Libro l = libro_de("Ana", reemplazado ? 2 : 1);
    // After the save the lock is held again, so candado_libre turns false and a further
    // abrir_libro is refused with the usual message.
    ASSERT_TRUE(guardar_libro(almacen, l, HOY_PRUEBA));
    EXPECT_EQ(datos(), texto_de(l));
    EXPECT_FALSE(candado_libre(carpeta.ruta()));
    auto otra = abrir_libro(carpeta.ruta());
    ASSERT_FALSE(otra);
    EXPECT_EQ(otra.error().texto(), "Tarvelo ya está abierta en otra ventana");
  }
}

}  // namespace
}  // namespace tarvelo
