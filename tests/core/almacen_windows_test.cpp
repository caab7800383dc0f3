// The store on Windows: the data folder from the environment and the shell, on a share or
// behind the long-path prefix, the lock (and losing its file's name), a folder whose name
// is not ASCII, the reading limit, the save with files that other programs hold, and the
// export with its file open in another program.

#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "almacen/almacen.hpp"
#include "almacen/csv.hpp"
#include "almacen/documento.hpp"
#include "almacen/guardar.hpp"
#include "comun/documento_de_prueba.hpp"
#include "comun/fechas_de_prueba.hpp"
#include "comun/libro_de_prueba.hpp"
#include "almacen_otra_ventana.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/texto_de_ruta.hpp"
#include "plataforma_ayudas_windows.hpp"
#include "plataforma_sistema_falso_windows.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::EntornoTemporal;
using prueba::Llamada;
using prueba::nombres_en;
using prueba::SistemaFalso;

const std::string aviso_respaldos = ". No se modificó: hay copias en la carpeta «respaldos»";
const std::string nombre_raro = "Año ñandú \U0001F6D2 ción";

TEST(CarpetaDeDatosWindows, LaVariableTalCualYSinEllaLaDelShell) {
  {
    EntornoTemporal vacia(L"TARVELO_DATOS", L"");
    EXPECT_EQ(carpeta_de_datos(), std::filesystem::path());
  }
  {
    EntornoTemporal relativa(L"TARVELO_DATOS", L"datos\\ míos ");
    EXPECT_EQ(carpeta_de_datos(), std::filesystem::path(L"datos\\ míos "));
  }
  EntornoTemporal sin(L"TARVELO_DATOS", std::nullopt);
  EXPECT_EQ(carpeta_de_datos(), *carpeta_de_aplicaciones() / "tarvelo");
  EXPECT_EQ(ruta_de_datos(L"C:\\a"), std::filesystem::path(L"C:\\a\\datos.json"));
}

TEST(AbrirLibroWindows, UnaCarpetaVaciaORelativaEsDesdeLaActual) {
  CarpetaTemporal carpeta;
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(carpeta.ruta());
  {
    auto vacia = abrir_libro("");
    ASSERT_TRUE(vacia) << vacia.error().texto();
    auto relativa = abrir_libro(ruta_de_texto("sub/" + nombre_raro));
    ASSERT_TRUE(relativa) << relativa.error().texto();
    ASSERT_TRUE(guardar_libro(relativa.valor().almacen.carpeta_datos, libro_de("Ana", 1), HOY_PRUEBA));
  }
  std::filesystem::current_path(antes);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "en-uso.lock"));
  EXPECT_EQ(prueba::leer(carpeta / ("sub/" + nombre_raro + "/datos.json")), texto_de(libro_de("Ana", 1)));
}

TEST(AbrirLibroWindows, SegundaAperturaRechazadaHastaQueLaPrimeraSeCierra) {
  CarpetaTemporal tmp;
  const auto carpeta = tmp / (nombre_raro + "/datos");
  {
    auto primera = abrir_libro(carpeta);
    ASSERT_TRUE(primera) << primera.error().texto();
    EXPECT_EQ(nombres_en(carpeta), std::set<std::string>{"en-uso.lock"});
    auto segunda = abrir_libro(carpeta);
    ASSERT_FALSE(segunda);
    EXPECT_EQ(segunda.error().cadena, std::vector<std::string>{"Tarvelo ya está abierta en otra ventana"});
  }
  EXPECT_TRUE(abrir_libro(carpeta));
}

// A book saved in a folder whose name is not ASCII (nor all in the BMP) opens again, and
// the path in a message reads as typed.
TEST(AbrirLibroWindows, UnaCarpetaConNombreNoAscii) {
  CarpetaTemporal tmp;
  const auto carpeta = tmp / nombre_raro;
  const Libro l = libro_de(nombre_raro, 3);
  {
    auto abierto = abrir_libro(carpeta);
    ASSERT_TRUE(abierto) << abierto.error().texto();
    ASSERT_TRUE(guardar_libro(carpeta, l, HOY_PRUEBA));
    ASSERT_TRUE(guardar_libro(carpeta, l, dia(2025, 12, 17)));
  }
  auto de_nuevo = abrir_libro(carpeta);
  ASSERT_TRUE(de_nuevo) << de_nuevo.error().texto();
  EXPECT_EQ(de_nuevo.valor().libro, l);
  EXPECT_EQ(prueba::leer(carpeta / "respaldos/datos-2025-12-17.json"), texto_de(l));
  de_nuevo = abrir_libro(tmp.ruta());  // releases the first
  prueba::escribir(carpeta / "datos.json", R"({"version": 9})");
  auto nueva = abrir_libro(carpeta);
  ASSERT_FALSE(nueva);
  EXPECT_EQ(nueva.error().texto(),
            "No pude abrir " + texto_de_ruta(tmp.ruta()) + "\\" + nombre_raro +
                "\\datos.json (Esos datos son de una versión más nueva de la app: actualizala primero)" +
                aviso_respaldos);
}

TEST(AbrirLibroWindows, FallosDelSistemaConSuMensaje) {
  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "archivo", "x");
  auto no_carpeta = abrir_libro(carpeta / "archivo");
  ASSERT_FALSE(no_carpeta);
  EXPECT_EQ(no_carpeta.error().cadena,
            (std::vector<std::string>{"No pude crear " + texto_de_ruta(carpeta / "archivo"),
                                      texto_error_so(ERROR_ALREADY_EXISTS)}));

  SistemaFalso otro_codigo;
  otro_codigo.fallar(Llamada::Bloquear, ERROR_NOT_LOCKED);
  auto sin_candado = abrir_libro(carpeta.ruta(), otro_codigo);
  ASSERT_FALSE(sin_candado);
  EXPECT_EQ(sin_candado.error().texto(), "No pude reservar los datos: " + texto_error_so(ERROR_NOT_LOCKED));
  EXPECT_TRUE(otro_codigo.abiertos.empty());

  prueba::escribir(carpeta / "datos.json", R"({"version": 2})");
  SistemaFalso sin_leer;
  sin_leer.fallar(Llamada::Leer, ERROR_READ_FAULT);
  auto no_leido = abrir_libro(carpeta.ruta(), sin_leer);
  ASSERT_FALSE(no_leido);
  EXPECT_EQ(no_leido.error().texto(),
            "No pude leer " + texto_de_ruta(carpeta / "datos.json") + ": " + texto_error_so(ERROR_READ_FAULT));
  EXPECT_TRUE(sin_leer.abiertos.empty());
}

// A "datos.json" of 4 GiB is refused from its length, as the parser would refuse its text,
// without reading it.
TEST(AbrirLibroWindows, UnDocumentoDeCuatroGiBSeRechazaSinLeerlo) {
  CarpetaTemporal carpeta;
  const auto datos = carpeta / "datos.json";
  {
    HANDLE h = CreateFileW(datos.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD nada = 0;
    DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &nada, nullptr);
    LARGE_INTEGER largo;
    largo.QuadPart = std::int64_t{1} << 32;
    ASSERT_TRUE(SetFilePointerEx(h, largo, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(h));
    CloseHandle(h);
  }
  SistemaFalso so;
  auto r = abrir_libro(carpeta.ruta(), so);
  std::filesystem::remove(datos);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().cadena, std::vector<std::string>{"No pude abrir " + texto_de_ruta(datos) +
                                                       " (No es un archivo válido (document too large at line 1 "
                                                       "column 0))" + aviso_respaldos});
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Leer), 0);
  EXPECT_TRUE(so.abiertos.empty());
}

// The folder "\\servidor\recurso" that ctest makes: Wine reaches it through the prefix's
// dosdevices\unc\servidor\recurso, a link to this folder (given as a Linux path).
std::filesystem::path recurso_local() {
  const wchar_t* unix = _wgetenv(L"TARVELO_RECURSO_UNC");
  if (unix == nullptr) return {};
  std::wstring ruta = L"Z:";
  for (const wchar_t* c = unix; *c != L'\0'; ++c) ruta += *c == L'/' ? L'\\' : *c;
  return ruta;
}

// Puts the current folder back at the end, whatever it was set to.
class CarpetaActualTemporal {
 public:
  explicit CarpetaActualTemporal(const std::filesystem::path& ruta) { std::filesystem::current_path(ruta); }
  ~CarpetaActualTemporal() { std::filesystem::current_path(antes_); }
  CarpetaActualTemporal(const CarpetaActualTemporal&) = delete;
  CarpetaActualTemporal& operator=(const CarpetaActualTemporal&) = delete;

 private:
  std::filesystem::path antes_ = std::filesystem::current_path();
};

// A roaming folder redirected to a server, a book kept on a NAS, or a path behind "\\?\":
// the folders are made there (the share itself is never made), a new book is saved three
// times over two days with the day's copy beside it, and nothing appears on drive C:.
TEST(AbrirLibroWindows, UnaCarpetaEnUnRecursoDeRedOConPrefijoLargo) {
  const std::filesystem::path local = recurso_local();
  ASSERT_FALSE(local.empty()) << "ctest shares a folder as \\\\servidor\\recurso";
  ASSERT_TRUE(std::filesystem::is_directory(L"\\\\servidor\\recurso")) << "Wine does not reach the share";
  CarpetaTemporal tmp;
  const CarpetaActualTemporal en_c(L"C:\\");
  const std::set<std::string> en_c_antes = nombres_en(L"C:\\");
  const std::wstring bajo = L"\\usuario\\AppData\\Roaming\\tarvelo";
  struct {
    const char* nombre;
    std::filesystem::path carpeta;  // as the program gets it
    std::filesystem::path vista;    // the same folder, reached another way
  } casos[] = {
      {"Recurso", L"\\\\servidor\\recurso\\uno" + bajo, local / (L"uno" + bajo)},
      {"RecursoConPrefijo", L"\\\\?\\UNC\\servidor\\recurso\\dos" + bajo, local / (L"dos" + bajo)},
      {"UnidadConPrefijo", L"\\\\?\\" + tmp.ruta().native() + bajo, tmp.ruta().native() + bajo},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Libro uno = libro_de("Uno", 1), dos = libro_de("Dos", 2), tres = libro_de("Tres", 3);
    {
      auto abierto = abrir_libro(c.carpeta);
      ASSERT_TRUE(abierto) << abierto.error().texto();
      Almacen& almacen = abierto.valor().almacen;
      for (const auto& [libro, dia_] : {std::pair{&uno, dia(2025, 12, 15)}, std::pair{&dos, dia(2025, 12, 15)},
                                        std::pair{&tres, HOY_PRUEBA}}) {
        auto guardado = guardar_libro(almacen, *libro, dia_);
        ASSERT_TRUE(guardado) << guardado.error().texto();
      }
    }
    EXPECT_EQ(prueba::leer(c.vista / "datos.json"), texto_de(tres));
    EXPECT_EQ(prueba::leer(c.vista / "respaldos/datos-2025-12-16.json"), texto_de(dos));
    EXPECT_EQ(nombres_en(c.vista), (std::set<std::string>{"datos.json", "en-uso.lock", "respaldos"}));
    auto de_nuevo = abrir_libro(c.carpeta);
    ASSERT_TRUE(de_nuevo) << de_nuevo.error().texto();
    EXPECT_EQ(de_nuevo.valor().libro, tres);
  }
  EXPECT_EQ(nombres_en(L"C:\\"), en_c_antes);
}

// TARVELO_DATOS as "set" in cmd leaves it (a space at the end), or naming a device: the
// opening fails, and says which folder it is about.
TEST(AbrirLibroWindows, UnaCarpetaQueNoSirveSeNombraEnElError) {
  CarpetaTemporal tmp;
  for (const std::filesystem::path& carpeta : {tmp.ruta() / L"datos ", std::filesystem::path(L"NUL")}) {
    SCOPED_TRACE(texto_de_ruta(carpeta));
    EntornoTemporal variable(L"TARVELO_DATOS", carpeta.native());
    auto r = abrir_libro(carpeta_de_datos());
    ASSERT_FALSE(r);
    const std::string texto = r.error().texto();
    EXPECT_TRUE(texto.starts_with("No pude reservar los datos de " + texto_de_ruta(carpeta) + ": ") ||
                texto.starts_with("No pude crear " + texto_de_ruta(carpeta) + ": "))
        << texto;
    EXPECT_NE(texto.find(" (os error "), std::string::npos) << texto;
  }
}

class GuardarWindows : public testing::Test {
 protected:
  CarpetaTemporal tmp;
  const std::filesystem::path carpeta = tmp / nombre_raro;
  GuardarWindows() { std::filesystem::create_directory(carpeta); }
  std::string datos() const { return prueba::leer(carpeta / "datos.json"); }
};

TEST_F(GuardarWindows, ElPrimeroSinCopiaYElPrimeroDeCadaDiaConCopia) {
  const Libro uno = libro_de("Uno", 1), dos = libro_de("Dos", 2);
  ASSERT_TRUE(guardar_libro(carpeta, uno, HOY_PRUEBA));
  EXPECT_EQ(nombres_en(carpeta), std::set<std::string>{"datos.json"});
  ASSERT_TRUE(guardar_libro(carpeta, dos, dia(2025, 12, 17)));
  EXPECT_EQ(prueba::leer(carpeta / "respaldos/datos-2025-12-17.json"), texto_de(uno));
  EXPECT_EQ(datos(), texto_de(dos));
  EXPECT_EQ(nombres_en(carpeta), (std::set<std::string>{"datos.json", "respaldos"}));
}

// Another program holds "datos.json" open without sharing it: the move is refused, the
// document stays as it was, the temporary file keeps the rejected document, and a save
// after the program lets go goes through.
TEST_F(GuardarWindows, ElDocumentoRetenidoPorOtroProgramaNoSePierde) {
  const Libro viejo = libro_de("Viejo", 1), nuevo = libro_de("Nuevo", 2);
  ASSERT_TRUE(guardar_libro(carpeta, viejo, HOY_PRUEBA));
  ASSERT_TRUE(guardar_libro(carpeta, viejo, HOY_PRUEBA));  // the day's copy is made
  {
    prueba::Retenido otro(carpeta / "datos.json");
    ASSERT_TRUE(otro.abierto());
    auto r = guardar_libro(carpeta, nuevo, HOY_PRUEBA);
    ASSERT_FALSE(r);
    ASSERT_EQ(r.error().cadena.size(), 2u) << r.error().texto();
    EXPECT_EQ(r.error().cadena[0], "No pude reemplazar el archivo de datos");
    EXPECT_TRUE(r.error().cadena[1] == texto_error_so(ERROR_SHARING_VIOLATION) ||
                r.error().cadena[1] == texto_error_so(ERROR_ACCESS_DENIED))
        << r.error().texto();
    EXPECT_EQ(fmt::format("No se pudo guardar: {}", r.error().texto()).find("No se pudo guardar: No pude reemplazar el archivo de datos: "), 0u);
  }
  EXPECT_EQ(datos(), texto_de(viejo));
  EXPECT_EQ(prueba::leer(carpeta / "datos.json.tmp"), texto_de(nuevo));
  ASSERT_TRUE(guardar_libro(carpeta, nuevo, HOY_PRUEBA));
  EXPECT_EQ(datos(), texto_de(nuevo));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "datos.json.tmp"));
}

TEST_F(GuardarWindows, UnRespaldosQueEsArchivoHaceFallarCadaGuardado) {
  prueba::escribir(carpeta / "datos.json", "viejo");
  prueba::escribir(carpeta / "respaldos", "no soy una carpeta");
  auto r = guardar_libro(carpeta, libro_de("Nuevo", 1), HOY_PRUEBA);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().cadena, std::vector<std::string>{texto_error_so(ERROR_ALREADY_EXISTS)});
  EXPECT_EQ(datos(), "viejo");
}

// A program that opens a file for a moment (a scanner, an indexer, a sync client) holds the
// temporary left by a failed save, or "datos.json" as the day's copy is made: the save waits
// for it a little and goes through. One that never lets go fails the save with its reason,
// the sharing violation, and "datos.json" stays as it was.
TEST_F(GuardarWindows, UnArchivoRetenidoUnMomentoNoFrenaElGuardado) {
  const Libro viejo = libro_de("Viejo", 1), nuevo = libro_de("Nuevo", 2);
  for (const char* retenido : {"datos.json.tmp", "datos.json"}) {
    for (const bool suelta : {true, false}) {
      SCOPED_TRACE(std::string(retenido) + (suelta ? " un momento" : " siempre"));
      std::filesystem::remove_all(carpeta);
      std::filesystem::create_directory(carpeta);
      ASSERT_TRUE(guardar_libro(carpeta, viejo, dia(2025, 12, 15)));
      prueba::escribir(carpeta / "datos.json.tmp", "a medias");
      prueba::Retenido escaner(carpeta / retenido);
      ASSERT_TRUE(escaner.abierto());
      SistemaFalso so;
      if (suelta) so.al_esperar = [&] { escaner.soltar(); };
      auto r = guardar_libro(carpeta, nuevo, HOY_PRUEBA, so);
      if (suelta) {
        ASSERT_TRUE(r) << r.error().texto();
        EXPECT_EQ(so.esperas.size(), 1u);
        EXPECT_EQ(datos(), texto_de(nuevo));
        EXPECT_EQ(prueba::leer(carpeta / "respaldos/datos-2025-12-16.json"), texto_de(viejo));
      } else {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().cadena, std::vector<std::string>{texto_error_so(ERROR_SHARING_VIOLATION)});
        EXPECT_EQ(so.esperas, (std::vector<unsigned long>{50, 100, 150, 200}));
        escaner.soltar();
        EXPECT_EQ(datos(), texto_de(viejo));
      }
    }
  }
}

// "en-uso.lock" loses its name while a window has the book open, and a second window locks
// a new file of that name: the first one's save is refused and the second one's records
// stay. Wine, like Windows before version 10, keeps the name of a deleted file that is still
// open; renaming it away is what frees the name there.
TEST_F(GuardarWindows, ConElCandadoPerdidoOtraVentanaNoPisaLoGuardado) {
  auto primera = abrir_libro(carpeta);
  ASSERT_TRUE(primera) << primera.error().texto();
  const Libro uno = libro_de("Uno", 1);
  ASSERT_TRUE(guardar_libro(primera.valor().almacen, uno, HOY_PRUEBA));
  const auto candado = carpeta / "en-uso.lock";
  ASSERT_TRUE(DeleteFileW(candado.c_str()));
  if (std::filesystem::exists(candado)) {
    // Until then the first window keeps the name, which nobody else can open, and saves on.
    ASSERT_TRUE(guardar_libro(primera.valor().almacen, uno, HOY_PRUEBA));
    ASSERT_TRUE(MoveFileW(candado.c_str(), (carpeta / "perdido.lock").c_str()));
  }
  {
    std::optional<Almacen> segunda;
    ASSERT_NO_FATAL_FAILURE(prueba::abre_y_guarda_otra_ventana(primera.valor().almacen, carpeta, uno, segunda));
  }
  // The second window closed: the first one takes the new file's lock and saves.
  const Libro despues = libro_de("Despues", 4);
  ASSERT_TRUE(guardar_libro(primera.valor().almacen, despues, HOY_PRUEBA));
  EXPECT_EQ(datos(), texto_de(despues));
  auto tercera = abrir_libro(carpeta);
  ASSERT_FALSE(tercera);
  EXPECT_EQ(tercera.error().texto(), "Tarvelo ya está abierta en otra ventana");
}

TEST(ExportarWindows, ReemplazaElDelDiaYSoloFallaSiOtroProgramaNoComparteLaEscritura) {
  CarpetaTemporal tmp;
  const auto carpeta = tmp / nombre_raro;
  std::filesystem::create_directory(carpeta);
  Libro lleno = libro_de("Ana", 40);
  auto primera = escribir_csv(carpeta, lleno, HOY_PRUEBA);
  ASSERT_TRUE(primera) << primera.error().texto();
  EXPECT_EQ(primera.valor(), carpeta / "tarvelo-2025-12-16.csv");
  auto segunda = escribir_csv(carpeta, libro_nuevo(), HOY_PRUEBA);
  ASSERT_TRUE(segunda) << segunda.error().texto();
  EXPECT_EQ(prueba::leer(segunda.valor()), armar_csv(libro_nuevo()));
  EXPECT_EQ(nombres_en(carpeta), std::set<std::string>{"tarvelo-2025-12-16.csv"});

  // A spreadsheet that keeps the file to itself, or shares reading alone: the system's
  // reason, and the previous export stays.
  for (const DWORD compartir : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
    prueba::Retenido excel(segunda.valor(), GENERIC_READ | GENERIC_WRITE, compartir);
    ASSERT_TRUE(excel.abierto());
    auto retenida = escribir_csv(carpeta, lleno, HOY_PRUEBA);
    ASSERT_FALSE(retenida);
    EXPECT_EQ(retenida.error().texto(), "No se pudo exportar (" + texto_error_so(ERROR_SHARING_VIOLATION) +
                                            "). Si está abierto en Excel, cerralo");
    excel.soltar();
    EXPECT_EQ(prueba::leer(segunda.valor()), armar_csv(libro_nuevo()));
  }
  // One that shares reading and writing lets the export empty and rewrite it.
  {
    prueba::Retenido visor(segunda.valor(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(visor.abierto());
    auto compartida = escribir_csv(carpeta, lleno, HOY_PRUEBA);
    ASSERT_TRUE(compartida) << compartida.error().texto();
  }
  EXPECT_EQ(prueba::leer(segunda.valor()), armar_csv(lleno));
  EXPECT_EQ(nombres_en(carpeta), std::set<std::string>{"tarvelo-2025-12-16.csv"});

  auto sin_carpeta = escribir_csv(tmp / "no-existe", lleno, HOY_PRUEBA);
  ASSERT_FALSE(sin_carpeta);
  EXPECT_EQ(sin_carpeta.error().texto(), "No se pudo exportar (" + texto_error_so(ERROR_PATH_NOT_FOUND) +
                                             "). Si está abierto en Excel, cerralo");
}

}  // namespace
}  // namespace tarvelo
