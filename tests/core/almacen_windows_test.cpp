// The store on Windows: the data folder from the environment and the shell, the lock, a
// folder whose name is not ASCII, the reading limit, the save with a held "datos.json",
// and the export with its file open in another program.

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

TEST(ExportarWindows, ReemplazaElDelDiaYFallaSiOtroProgramaLoTieneAbierto) {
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

  prueba::Retenido excel(segunda.valor(), GENERIC_READ | GENERIC_WRITE);
  ASSERT_TRUE(excel.abierto());
  auto retenida = escribir_csv(carpeta, lleno, HOY_PRUEBA);
  ASSERT_FALSE(retenida);
  const std::string texto = retenida.error().texto();
  EXPECT_TRUE(texto.starts_with("No se pudo exportar (") && texto.ends_with("). Si está abierto en Excel, cerralo"))
      << texto;
  EXPECT_NE(texto.find("(os error "), std::string::npos) << texto;
  excel.soltar();
  EXPECT_EQ(prueba::leer(segunda.valor()), armar_csv(libro_nuevo()));

  auto sin_carpeta = escribir_csv(tmp / "no-existe", lleno, HOY_PRUEBA);
  ASSERT_FALSE(sin_carpeta);
  EXPECT_EQ(sin_carpeta.error().texto(), "No se pudo exportar (" + texto_error_so(ERROR_PATH_NOT_FOUND) +
                                             "). Si está abierto en Excel, cerralo");
}

}  // namespace
}  // namespace tarvelo
