// Opening the data at start: the folder, the lock, and every refusal of the document.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "almacen/almacen.hpp"
#include "almacen/documento.hpp"
#include "comun/libro_de_prueba.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::nombres_en;
using prueba::EntornoTemporal;
using prueba::Llamada;
using prueba::SistemaFalso;

// The tail that every refusal of the document's contents carries after its closing parenthesis;
// the rejection test cuts it off to reach the reason.
const std::string aviso_respaldos = ". No se modificó: hay copias en la carpeta «respaldos»";

// Tries to take the data folder's lock directly and keeps only whether that worked; the result of
// the attempt is discarded at once.
bool candado_libre(const std::filesystem::path& carpeta) {
  return std::holds_alternative<Candado>(Candado::tomar(carpeta / "en-uso.lock"));
}

// A book with a name and two expenses, so that a round trip proves more than an empty book would.
Libro libro_con_gastos() {
  Libro l = libro_nuevo();
  l.nombre_ella = "Ana";
  con_gasto(l, {Parte{1, 150000}});
  con_gasto(l, {Parte{2, 2550}}, 700);
  return l;
}

// Precedence: TARVELO_DATOS is used exactly as written, spaces included, and even when empty.
// Without it, XDG_DATA_HOME plus "tarvelo" is used. Without XDG_DATA_HOME and HOME, the result is
// the relative "./tarvelo".
TEST(CarpetaDeDatos, ElEntornoMandaTalCual) {
  {
    EntornoTemporal propia("TARVELO_DATOS", " datos/ raros ");
    EXPECT_EQ(carpeta_de_datos(), std::filesystem::path(" datos/ raros "));
  }
  {
    EntornoTemporal vacia("TARVELO_DATOS", "");
    EXPECT_EQ(carpeta_de_datos(), std::filesystem::path());
  }
  EntornoTemporal sin_propia("TARVELO_DATOS", std::nullopt);
  {
    EntornoTemporal xdg("XDG_DATA_HOME", "/datos/xdg");
    EXPECT_EQ(carpeta_de_datos(), std::filesystem::path("/datos/xdg/tarvelo"));
  }
  EntornoTemporal sin_xdg("XDG_DATA_HOME", std::nullopt);
  EntornoTemporal sin_home("HOME", std::nullopt);
  EXPECT_EQ(carpeta_de_datos(), std::filesystem::path("./tarvelo"));
  // ruta_de_datos appends datos.json to the folder; an empty folder leaves just the bare relative
  // file name.
  EXPECT_EQ(ruta_de_datos("/a/b"), std::filesystem::path("/a/b/datos.json"));
  EXPECT_EQ(ruta_de_datos(""), std::filesystem::path("datos.json"));
}

TEST(AbrirLibro, PrimerInicioCreaLaCarpetaYElCandadoYNadaMas) {
  CarpetaTemporal tmp;
  // Three levels that do not exist yet; the opening has to create all of them.
  const auto carpeta = tmp / "no/existe/todavia";
  auto r = abrir_libro(carpeta);
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(r.valor().libro, libro_nuevo());
  EXPECT_EQ(r.valor().almacen.carpeta_datos, carpeta);
  // Opening on its own writes no datos.json: the lock file is the only entry.
  EXPECT_EQ(nombres_en(carpeta), std::set<std::string>{"en-uso.lock"});
  // The lock file stays empty; what holds the book is the lock taken on it, which the next check
  // confirms.
  EXPECT_EQ(prueba::leer(carpeta / "en-uso.lock"), "");
  EXPECT_FALSE(candado_libre(carpeta));
}

TEST(AbrirLibro, UnaSegundaAperturaEsRechazadaHastaQueLaPrimeraSeCierra) {
  CarpetaTemporal carpeta;
  {
    auto primera = abrir_libro(carpeta.ruta());
    ASSERT_TRUE(primera);
    auto segunda = abrir_libro(carpeta.ruta());
    ASSERT_FALSE(segunda);
    // A single exact message, with no system cause attached.
    EXPECT_EQ(segunda.error().cadena, std::vector<std::string>{"Tarvelo ya está abierta en otra ventana"});
    // Moving the store keeps the lock with it.
    Almacen movido = std::move(primera.valor().almacen);
    // Still refused while movido is alive; both stores are destroyed at the end of the block, and
    // the opening after it succeeds.
    EXPECT_FALSE(abrir_libro(carpeta.ruta()));
  }
  EXPECT_TRUE(abrir_libro(carpeta.ruta()));
}

TEST(AbrirLibro, LeeElDocumentoActualSinTocarlo) {
  CarpetaTemporal carpeta;
  std::string texto;
  // The text comes from the program's own writer, so the byte-for-byte comparison below shows that
  // opening rewrote nothing.
  escribir_libro(libro_con_gastos(), texto);
  prueba::escribir(carpeta / "datos.json", texto);
  auto r = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(r.valor().libro, libro_con_gastos());
  EXPECT_EQ(prueba::leer(carpeta / "datos.json"), texto);
  EXPECT_FALSE(candado_libre(carpeta.ruta()));
}

// An empty folder path resolves against the working directory.
TEST(AbrirLibro, UnaCarpetaVaciaEsLaActual) {
  CarpetaTemporal carpeta;
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(carpeta.ruta());
  auto r = abrir_libro("");
  // Restored before the assertion, because a failing ASSERT returns from the test and would leave
  // the process inside the temporary folder.
  std::filesystem::current_path(antes);
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_TRUE(std::filesystem::exists(carpeta / "en-uso.lock"));
}

// Everything but "version" 2 and the newer versions is read as the first layout.
struct CasoPrimeraVersion {
  const char* nombre;
  const char* version;  // the member as written, or "" for none
  // Gives each case its name in gtest's output instead of a dump of its bytes.
  friend void PrintTo(const CasoPrimeraVersion& c, std::ostream* os) { *os << c.nombre; }
};

class AbrirPrimeraVersion : public testing::TestWithParam<CasoPrimeraVersion> {};

// The version member is spliced in front of the others; for SinVersion the document is just
// {"nombre_yo": "Beto", "ultimo_id": 7}.
TEST_P(AbrirPrimeraVersion, SeConvierteYElArchivoQuedaComoEstaba) {
  CarpetaTemporal carpeta;
  const std::string texto = std::string("{") + GetParam().version + R"("nombre_yo": "Beto", "ultimo_id": 7})";
  prueba::escribir(carpeta / "datos.json", texto);
  auto r = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(r) << r.error().texto();
  const Libro& l = r.valor().libro;
  // In memory the book becomes version 2, while the file on disk keeps its old text, as checked
  // further down.
  EXPECT_EQ(l.version, 2u);
  EXPECT_EQ(l.nombre_yo, "Beto");
  ASSERT_EQ(l.cuentas.size(), 2u);
  // ultimo_id is 7, so the first account added by the conversion is numbered 8.
  EXPECT_EQ(l.cuentas[0].id, 8u) << "the cash accounts come after the old counter";
  EXPECT_EQ(prueba::leer(carpeta / "datos.json"), texto);
}

// None of these is the integer 2: 2.0 and "2" have the wrong type, then come negative numbers, one
// beyond 64 bits, and null. All of them fall to the first layout.
INSTANTIATE_TEST_SUITE_P(Casos, AbrirPrimeraVersion,
                         testing::Values(CasoPrimeraVersion{"Uno", R"("version": 1, )"},
                                         CasoPrimeraVersion{"SinVersion", ""},
                                         CasoPrimeraVersion{"DosConDecimales", R"("version": 2.0, )"},
                                         CasoPrimeraVersion{"DosComoTexto", R"("version": "2", )"},
                                         CasoPrimeraVersion{"Negativa", R"("version": -3, )"},
                                         CasoPrimeraVersion{"NegativaEnorme", R"("version": -99999999999999999999, )"},
                                         CasoPrimeraVersion{"Nula", R"("version": null, )"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRechazo {
  const char* nombre;
  std::string documento;
  std::string motivo;  // the reason in the message, or a part of it when `exacto` is false
  // True when motivo must equal the reason; false when it only has to appear inside it.
  bool exacto;
  friend void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }
};

class AbrirRechaza : public testing::TestWithParam<CasoRechazo> {};

// A refused document leaves the file unchanged, adds nothing to the folder, and frees the lock
// again.
TEST_P(AbrirRechaza, DiceElMotivoNoTocaNadaYSueltaElCandado) {
  const auto& c = GetParam();
  CarpetaTemporal carpeta;
  const auto datos = carpeta / "datos.json";
  prueba::escribir(datos, c.documento);
  SistemaFalso so;
  // The fake system is passed so that so.abiertos can be checked empty once the refusal returns.
  auto r = abrir_libro(carpeta.ruta(), so);
  ASSERT_FALSE(r);
  ASSERT_EQ(r.error().cadena.size(), 1u) << "a message alone, with no cause";
  const std::string& m = r.error().cadena[0];
  const std::string inicio = "No pude abrir " + datos.string() + " (";
  ASSERT_TRUE(m.starts_with(inicio) && m.ends_with(")" + aviso_respaldos)) << m;
  // The reason is what lies between inicio and the closing parenthesis that comes before
  // aviso_respaldos, hence the extra 1 subtracted.
  const std::string motivo = m.substr(inicio.size(), m.size() - inicio.size() - aviso_respaldos.size() - 1);
  if (c.exacto) {
    EXPECT_EQ(motivo, c.motivo);
  } else {
    EXPECT_NE(motivo.find(c.motivo), std::string::npos) << motivo;
  }
  EXPECT_EQ(prueba::leer(datos), c.documento);
  // Only the two entries that were there before: no copy and no temporary file appear.
  EXPECT_EQ(nombres_en(carpeta.ruta()), (std::set<std::string>{"datos.json", "en-uso.lock"}));
  EXPECT_TRUE(so.abiertos.empty());
  EXPECT_TRUE(candado_libre(carpeta.ruta()));
}

// Exact reasons: any change to the store's wording breaks the cases that use them.
const std::string vemara = "Ese archivo es de Vemara, no de esta app";
const std::string mas_nueva = "Esos datos son de una versión más nueva de la app: actualizala primero";

INSTANTIATE_TEST_SUITE_P(
    Casos, AbrirRechaza,
    testing::Values(
        CasoRechazo{"Vacio", "", "No es un archivo válido (", false},
        CasoRechazo{"MarcaDeOrdenDeBytes", "\xEF\xBB\xBF{\"version\": 2}", "line 1 column 1", false},
        CasoRechazo{"JsonRoto", "{\"version\": 2,", "No es un archivo válido (", false},
        CasoRechazo{"BasuraDespues", "{\"version\": 2} {}", "No es un archivo válido (", false},
        CasoRechazo{"DeVemara", R"({"app": "vemara"})", vemara, true},
        CasoRechazo{"DeVemaraAunqueDigaVersionDos", R"({"version": 2, "app": null})", vemara, true},
        CasoRechazo{"VersionTres", R"({"version": 3})", mas_nueva, true},
        CasoRechazo{"VersionCero", R"({"version": 0})", mas_nueva, true},
        CasoRechazo{"VersionMasAllaDeSesentaYCuatroBits", R"({"version": 18446744073709551616})", mas_nueva, true},
        CasoRechazo{"RegistroRoto", R"({"version": 2, "gastos": [{"id": 1}]})", "fecha", false},
        CasoRechazo{"PrimeraVersionConArregloCorto",
                    R"([1, "Ana", "Beto", [[3, "2025-12-16T10:30:00", "Pan", "", 100, 0]]])",
                    "struct GastoV1 with 7 elements", false},
        CasoRechazo{"AppDentroDeUnArregloNoEsDeVemara", R"([{"app": 1}])", "invalid type", false},
        CasoRechazo{"NiObjetoNiArreglo", "5", "struct V1", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A regular file sits where the folder should be. Creating the folder fails, and the chain has two
// parts: the action, then the system's cause ending in "(os error N)".
TEST(AbrirLibro, FallosDelSistemaConSuMensaje) {
  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "archivo", "x");
  auto no_carpeta = abrir_libro(carpeta / "archivo");
  ASSERT_FALSE(no_carpeta);
  ASSERT_EQ(no_carpeta.error().cadena.size(), 2u);
  EXPECT_EQ(no_carpeta.error().cadena[0], "No pude crear " + (carpeta / "archivo").string());
  EXPECT_TRUE(no_carpeta.error().cadena[1].ends_with(")")) << no_carpeta.error().texto();
  EXPECT_NE(no_carpeta.error().cadena[1].find(" (os error "), std::string::npos);
}

// A named pipe at "datos.json" would hold the program before its window, with the lock
// taken; a device would be read until memory ran out.
TEST(AbrirLibro, LoQueNoEsUnArchivoComunSeRechazaSinEsperar) {
  // Each kind of entry is paired with the words the message uses for it.
  const std::pair<const char*, std::string> casos[] = {
      {"carpeta", "una carpeta"}, {"tuberia", "una tubería con nombre"}, {"dispositivo", "un dispositivo"}};
  for (const auto& [que, es] : casos) {
    SCOPED_TRACE(que);
    CarpetaTemporal carpeta;
    const auto datos = carpeta / "datos.json";
    if (std::string(que) == "carpeta") std::filesystem::create_directory(datos);
    if (std::string(que) == "tuberia") {
      ASSERT_EQ(mkfifo(datos.c_str(), 0600), 0);
    }
    // /dev/zero behind the link stands in for a device, and reading it would never reach an end.
    if (std::string(que) == "dispositivo") std::filesystem::create_symlink("/dev/zero", datos);

    SistemaFalso so;
    const auto r = abrir_libro(carpeta.ruta(), so);
    // The opening has to decide from the kind of entry before anything blocks on it.
    EXPECT_EQ(so.esperas_en_tuberia, 0) << "the opening waited";
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().texto(), "No pude leer " + datos.string() + ": no es un archivo común (es " + es + ")");
    EXPECT_TRUE(so.abiertos.empty());
    EXPECT_TRUE(candado_libre(carpeta.ruta()));
  }
}

// The allocation fails where the document's bytes come in, as it would for a document
// larger than the memory the program may take.
class SinMemoria : public SistemaFalso {
 public:
  ssize_t leer(int, void*, std::size_t) override { throw std::bad_alloc(); }
};

TEST(AbrirLibro, SinMemoriaDaElMensajeDeAperturaEnVezDeTerminar) {
  CarpetaTemporal carpeta;
  const auto datos = carpeta / "datos.json";
  prueba::escribir(datos, R"({"version": 2})");
  SinMemoria so;
  const auto r = abrir_libro(carpeta.ruta(), so);
  ASSERT_FALSE(r);
  // The allocation failure becomes the usual opening message with the backups note; it does not
  // escape as an exception.
  EXPECT_EQ(r.error().cadena, std::vector<std::string>{"No pude abrir " + datos.string() +
                                                       " (No alcanza la memoria para leerlo)" + aviso_respaldos});
  EXPECT_TRUE(so.abiertos.empty());
  EXPECT_TRUE(candado_libre(carpeta.ruta()));
  EXPECT_EQ(prueba::leer(datos), R"({"version": 2})");
}

// Two data folders whose "datos.json" link to one book: each save would drop the other's
// records, so the book is held by one of them at a time, through the lock beside it.
TEST(AbrirLibro, UnLibroEnlazadoDesdeDosCarpetasSeAbreUnaVezALaVez) {
  CarpetaTemporal tmp;
  std::filesystem::create_directories(tmp / "nube");
  std::filesystem::create_directories(tmp / "una");
  std::filesystem::create_directories(tmp / "otra");
  prueba::escribir(tmp / "nube/libro.json", R"({"version": 2})");
  std::filesystem::create_symlink(tmp / "nube/libro.json", tmp / "una/datos.json");
  // One link is absolute and the other relative to its own folder; both lead to the same book, and
  // both have to be treated as one.
  std::filesystem::create_symlink("../nube/libro.json", tmp / "otra/datos.json");
  {
    auto una = abrir_libro(tmp / "una");
    ASSERT_TRUE(una) << una.error().texto();
    auto otra = abrir_libro(tmp / "otra");
    ASSERT_FALSE(otra);
    EXPECT_EQ(otra.error().cadena, std::vector<std::string>{"Tarvelo ya está abierta en otra ventana"});
    EXPECT_TRUE(candado_libre(tmp / "otra")) << "the refused opening holds nothing";
    // The opening through una also holds the lock beside the book itself, in nube.
    EXPECT_FALSE(abrir_libro(tmp / "nube")) << "nor is the book's own folder free";
  }
  auto otra = abrir_libro(tmp / "otra");
  ASSERT_TRUE(otra) << otra.error().texto();
  // Once una's store is gone, otra holds the book, and una is now the one refused.
  EXPECT_FALSE(abrir_libro(tmp / "una"));
}

// A link to a book in the data folder itself takes that one lock only.
TEST(AbrirLibro, UnEnlaceDentroDeLaMismaCarpetaNoSeBloqueaASiMismo) {
  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "libro.json", R"({"version": 2})");
  // The link is relative, so the book's folder is the data folder itself. Only one en-uso.lock
  // appears, and the opening does not block on its own lock.
  std::filesystem::create_symlink("libro.json", carpeta / "datos.json");
  auto r = abrir_libro(carpeta.ruta());
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(nombres_en(carpeta.ruta()), (std::set<std::string>{"datos.json", "en-uso.lock", "libro.json"}));
}

// Where the book's folder cannot hold a lock, the opening refuses rather than open
// unguarded, and says which folder it could not reserve: one that cannot be written (the
// tests run as root, so the refusal is the fake's), one that no longer exists, one of the
// system's own, or a link that goes round and cannot be read.
TEST(AbrirLibro, SiNoSePuedeReservarElLibroEnlazadoNoSeAbreYDiceDonde) {
  CarpetaTemporal tmp;
  std::filesystem::create_directories(tmp / "nube");
  std::filesystem::create_directories(tmp / "datos");
  prueba::escribir(tmp / "nube/libro.json", R"({"version": 2})");
  const auto datos = tmp / "datos/datos.json";
  const std::string nube = (tmp / "nube").string();
  struct {
    const char* nombre;
    std::filesystem::path destino;
    Llamada llamada;
    int codigo;  // the second call of `llamada` fails with it; 0 for none
    std::string texto;
  } casos[] = {
      {"NoSeBloquea", tmp / "nube/libro.json", Llamada::Bloquear, ENOLCK,
       "No pude reservar los datos de " + nube + ": No locks available (os error 37)"},
      {"SinPermiso", tmp / "nube/libro.json", Llamada::Abrir, EACCES,
       "No pude reservar los datos de " + nube + ": Permission denied (os error 13)"},
      {"CarpetaQueFalta", tmp / "se-fue/libro.json", Llamada::Abrir, 0,
       "No pude reservar los datos de " + (tmp / "se-fue").string() + ": No such file or directory (os error 2)"},
      {"ArchivoDelSistema", "/proc/self/status", Llamada::Abrir, 0,
       "No pude reservar los datos de /proc/self: No such file or directory (os error 2)"},
      {"EnlaceEnCirculo", datos, Llamada::Abrir, 0,
       "No pude leer " + datos.string() + ": Too many levels of symbolic links (os error 40)"},
  };
  // The same data folder is reused for every case, with datos.json relinked before each opening.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::filesystem::remove(datos);
    std::filesystem::create_symlink(c.destino, datos);
    SistemaFalso so;
    if (c.codigo != 0) so.fallar(c.llamada, c.codigo, 2);  // the first lock is the data folder's
    auto r = abrir_libro(tmp / "datos", so);
    ASSERT_FALSE(r);
    // EnlaceEnCirculo points datos.json at itself, so it fails while reading instead of while
    // reserving, and its message says "leer".
    EXPECT_EQ(r.error().texto(), c.texto);
    EXPECT_TRUE(so.abiertos.empty());
    EXPECT_TRUE(candado_libre(tmp / "datos"));
  }
}

// A "datos.json" of 4 GiB is refused from its length, as the parser would refuse its text,
// and one of the system's endless files behind a link is read no further than that.
TEST(AbrirLibro, UnDocumentoMasLargoQueElQueAceptaElLectorSeRechazaSinLeerlo) {
  CarpetaTemporal carpeta;
  const auto datos = carpeta / "datos.json";
  prueba::escribir(datos, "");
  std::filesystem::resize_file(datos, std::uintmax_t{1} << 32);  // sparse: takes no disk
  SistemaFalso so;
  auto r = abrir_libro(carpeta.ruta(), so);
  ASSERT_FALSE(r);
  // The length alone is refused, with the parser's own words, at column 0 because nothing was
  // read.
  EXPECT_EQ(r.error().cadena,
            std::vector<std::string>{"No pude abrir " + datos.string() +
                                     " (No es un archivo válido (document too large at line 1 column 0))" +
                                     aviso_respaldos});
  // Not a single read call: the size decided the refusal before any byte came in.
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Leer), 0);
  EXPECT_TRUE(so.abiertos.empty());
  EXPECT_TRUE(candado_libre(carpeta.ruta()));
}

struct CasoSistema {
  const char* nombre;
  Llamada llamada;
  int codigo;
  std::string texto;  // "{datos}" stands for the data file's path, "{carpeta}" for its folder
  friend void PrintTo(const CasoSistema& c, std::ostream* os) { *os << c.nombre; }
};

class AbrirConFalla : public testing::TestWithParam<CasoSistema> {};

TEST_P(AbrirConFalla, DaElErrorDelSistemaYNoDejaNadaAbierto) {
  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "datos.json", R"({"version": 2})");
  SistemaFalso so;
  so.fallar(GetParam().llamada, GetParam().codigo);
  auto r = abrir_libro(carpeta.ruta(), so);
  ASSERT_FALSE(r);
  std::string esperado = GetParam().texto;
  // Only the first occurrence is replaced; the 7 and the 9 below are the lengths of "{datos}" and
  // "{carpeta}".
  if (const auto p = esperado.find("{datos}"); p != std::string::npos) {
    esperado.replace(p, 7, (carpeta / "datos.json").string());
  }
  if (const auto p = esperado.find("{carpeta}"); p != std::string::npos) {
    esperado.replace(p, 9, carpeta.ruta().string());
  }
  EXPECT_EQ(r.error().texto(), esperado);
  EXPECT_TRUE(so.abiertos.empty());
  EXPECT_TRUE(candado_libre(carpeta.ruta()));
}

// Without a linked book the NoSeBloquea message names no folder. EWOULDBLOCK on the lock means
// another window holds the book, not a system failure.
INSTANTIATE_TEST_SUITE_P(
    Casos, AbrirConFalla,
    testing::Values(CasoSistema{"NoSeAbreElCandado", Llamada::Abrir, EACCES,
                                "No pude reservar los datos de {carpeta}: Permission denied (os error 13)"},
                    CasoSistema{"NoSeBloquea", Llamada::Bloquear, ENOLCK,
                                "No pude reservar los datos: No locks available (os error 37)"},
                    CasoSistema{"OtroLoTiene", Llamada::Bloquear, EWOULDBLOCK,
                                "Tarvelo ya está abierta en otra ventana"},
                    CasoSistema{"NoSeLee", Llamada::Leer, EIO, "No pude leer {datos}: Input/output error (os error 5)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(AbrirLibro, LasRutasQueNoSonTextoSeMuestranConReemplazos) {
  CarpetaTemporal tmp;
  // A folder name whose bytes are not valid text on their own.
  const auto carpeta = tmp / "a\xF1o";
  std::filesystem::create_directory(carpeta);
  // Version 9 is refused as newer, so the message carries the path.
  prueba::escribir(carpeta / "datos.json", R"({"version": 9})");
  auto r = abrir_libro(carpeta);
  ASSERT_FALSE(r);
  // The path is shown with its invalid byte replaced, and the rest stays as written.
  EXPECT_EQ(r.error().texto(), "No pude abrir " + tmp.ruta().string() + "/a\xEF\xBF\xBDo/datos.json (" + mas_nueva +
                                   ")" + aviso_respaldos);
}

}  // namespace
}  // namespace tarvelo
