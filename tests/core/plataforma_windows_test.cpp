// The Windows half of the platform layer: the lock, known folders and the environment,
// reading, the durable write, error texts, wide paths and the large blocks.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <variant>
#include <vector>

#include "plataforma/candado.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/error_so.hpp"
#include "plataforma/escritura_durable.hpp"
#include "plataforma/lectura.hpp"
#include "base/memoria_grande.hpp"
#include "plataforma/revelar.hpp"
#include "plataforma/texto_de_ruta.hpp"
#include "texto/unicode.hpp"
#include "plataforma_ayudas_windows.hpp"
#include "plataforma_sistema_falso_windows.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::EntornoTemporal;
using prueba::Llamada;
using prueba::SistemaFalso;
using Paso = FalloEscritura::Paso;

// Used for folder and file names throughout, so every wide-path conversion meets a character that
// needs a surrogate pair.
const std::string nombre_raro = "Año ñandú \U0001F6D2 ción";  // accents, ñ and a letter outside the BMP

// True only for a failed lock whose failure reports the file as held by someone else; a success,
// or any other failure, gives false.
bool ocupado(const std::variant<Candado, FalloCandado>& r) {
  return std::holds_alternative<FalloCandado>(r) && std::get<FalloCandado>(r).ocupado();
}

TEST(CandadoWindows, ElSegundoLockFileExDa33YSeSueltaAlCerrar) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "en-uso.lock";
  prueba::escribir(ruta, "algo de otro");
  {
    auto primero = Candado::tomar(ruta);
    ASSERT_TRUE(std::holds_alternative<Candado>(primero));
    // The same process asking a second time is refused too, with the lock violation code that
    // counts as occupied.
    auto segundo = Candado::tomar(ruta);
    ASSERT_TRUE(std::holds_alternative<FalloCandado>(segundo));
    EXPECT_EQ(std::get<FalloCandado>(segundo).codigo, ERROR_LOCK_VIOLATION);
    EXPECT_TRUE(ocupado(segundo));
  }
  EXPECT_TRUE(std::holds_alternative<Candado>(Candado::tomar(ruta)));
  EXPECT_EQ(prueba::leer(ruta), "algo de otro") << "never truncated nor written";
}

TEST(CandadoWindows, FallosDelSistema) {
  CarpetaTemporal carpeta;
  // A missing parent folder fails at the open step, before any lock is tried.
  auto sin_carpeta = Candado::tomar(carpeta / "no-hay" / "en-uso.lock");
  ASSERT_TRUE(std::holds_alternative<FalloCandado>(sin_carpeta));
  EXPECT_EQ(std::get<FalloCandado>(sin_carpeta).paso, FalloCandado::Paso::Abrir);
  EXPECT_EQ(std::get<FalloCandado>(sin_carpeta).codigo, ERROR_PATH_NOT_FOUND);

  SistemaFalso so;
  // Only the first Bloquear fails. A code other than the lock violation must not read as occupied,
  // and the handle already opened must be closed, as the fake's abiertos set shows.
  so.fallar(Llamada::Bloquear, ERROR_NOT_LOCKED);
  auto sin_bloqueo = Candado::tomar(carpeta / "en-uso.lock", so);
  ASSERT_TRUE(std::holds_alternative<FalloCandado>(sin_bloqueo));
  EXPECT_EQ(std::get<FalloCandado>(sin_bloqueo).codigo, ERROR_NOT_LOCKED);
  EXPECT_FALSE(ocupado(sin_bloqueo));
  EXPECT_TRUE(so.abiertos.empty()) << "the file is closed when the lock fails";
}

TEST(TextoErrorSoWindows, ElMensajeDelSistemaSinFinDeLineaYElCodigo) {
  // The last value checks that an unlisted code still gets a message before its number, and that
  // no line break from the system message is left in any of the texts.
  for (const int codigo : {int{ERROR_FILE_NOT_FOUND}, int{ERROR_ACCESS_DENIED}, int{ERROR_SHARING_VIOLATION}, int{ERROR_LOCK_VIOLATION},
                           987654}) {
    const std::string texto = texto_error_so(codigo);
    const std::string final = " (os error " + std::to_string(codigo) + ")";
    EXPECT_TRUE(texto.ends_with(final)) << texto;
    EXPECT_GT(texto.size(), final.size()) << texto;
    EXPECT_EQ(texto.find_first_of("\r\n"), std::string::npos) << texto;
  }
  // The message is the system's own for that code.
  wchar_t propio[512] = {};
  // Language 0 lets the system pick; only the first five UTF-8 bytes of its message are compared
  // with the start of texto_error_so's text.
  ASSERT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_SHARING_VIOLATION,
                           0, propio, 512, nullptr),
            0u);
  EXPECT_TRUE(texto_error_so(ERROR_SHARING_VIOLATION).starts_with(utf8_de_utf16(propio).substr(0, 5)));
  // ultimo_error_so reads the calling thread's last error, so it must come right after
  // SetLastError with no API call in between.
  SetLastError(ERROR_LOCK_VIOLATION);
  EXPECT_EQ(ultimo_error_so(), ERROR_LOCK_VIOLATION);
}

TEST(TextoDeRutaWindows, UnidadesUtf16ComoTexto) {
  EXPECT_EQ(texto_de_ruta(std::filesystem::path(L"C:\\a\u00F1o\\datos.json")), "C:\\año\\datos.json");
  EXPECT_EQ(texto_de_ruta(std::filesystem::path(L"x\U0001F6D2y")), "x\U0001F6D2y");
  // A high surrogate not followed by a low one becomes one U+FFFD and the next unit is kept; a
  // lone low surrogate at the end is replaced the same way.
  EXPECT_EQ(texto_de_ruta(std::filesystem::path(std::wstring{L'a', wchar_t(0xD800), L'b'})), "a\uFFFDb");
  EXPECT_EQ(texto_de_ruta(std::filesystem::path(std::wstring{L'a', wchar_t(0xDC00)})), "a\uFFFD");
  // In the other direction UTF-8 becomes UTF-16, with the non-BMP letter as a surrogate pair, and
  // the round trip gives back the same bytes; an invalid byte becomes U+FFFD.
  EXPECT_EQ(ruta_de_texto(nombre_raro).native(), L"Año ñandú \U0001F6D2 ción");
  EXPECT_EQ(texto_de_ruta(ruta_de_texto(nombre_raro)), nombre_raro);
  EXPECT_EQ(ruta_de_texto("a\xff").native(), L"a\uFFFD");
}

TEST(EntornoWindows, SeLeeAnchoYTalCual) {
  {
    // EntornoTemporal sets the variable, or removes it when given nullopt, only for its own scope;
    // each block starts from its own state.
    EntornoTemporal sin(L"TARVELO_PRUEBA", std::nullopt);
    EXPECT_EQ(variable_de_entorno("TARVELO_PRUEBA"), std::nullopt);
  }
  {
    EntornoTemporal vacia(L"TARVELO_PRUEBA", L"");
    const auto v = variable_de_entorno("TARVELO_PRUEBA");
    ASSERT_TRUE(v.has_value()) << "set to nothing is not unset";
    EXPECT_TRUE(v->empty());
  }
  {
    EntornoTemporal rara(L"TARVELO_PRUEBA", L" datos\\ Año \U0001F6D2 ");
    // Spaces at both ends and backslashes come back unchanged: nothing is trimmed or unescaped.
    EXPECT_EQ(variable_de_entorno("TARVELO_PRUEBA"), std::filesystem::path(L" datos\\ Año \U0001F6D2 "));
  }
  {
    const std::wstring larga(1000, L'ñ');  // longer than the first buffer
    EntornoTemporal larga_var(L"TARVELO_PRUEBA", larga);
    EXPECT_EQ(variable_de_entorno("TARVELO_PRUEBA")->native(), larga);
  }
}

TEST(CarpetasConocidasWindows, ElShellLasDaYSiFallaSeLiberaIgual) {
  // With the real shell, both folders resolve to absolute paths.
  const auto aplicaciones = carpeta_de_aplicaciones();
  ASSERT_TRUE(aplicaciones.has_value());
  EXPECT_TRUE(aplicaciones->is_absolute()) << texto_de_ruta(*aplicaciones);
  const auto descargas = carpeta_de_descargas();
  ASSERT_TRUE(descargas.has_value());
  EXPECT_TRUE(descargas->is_absolute()) << texto_de_ruta(*descargas);

  // Each folder function is tried with the shell call failing. The fake hands back a one-character
  // allocation on failure, and exactly that non-null pointer must be freed while the result is
  // nullopt.
  for (const bool descargas_primero : {true, false}) {
    SistemaFalso so;
    so.fallar(Llamada::CarpetaConocida, ERROR_FILE_NOT_FOUND);
    const auto carpeta = descargas_primero ? carpeta_de_descargas(so) : carpeta_de_aplicaciones(so);
    EXPECT_EQ(carpeta, std::nullopt);
    ASSERT_EQ(so.liberados.size(), 1u);
    EXPECT_NE(so.liberados[0], nullptr) << "the string handed back with the failure is freed";
  }
  // On success the shell's string is freed once as well, and the path equals the result of the
  // real call.
  SistemaFalso so;
  EXPECT_EQ(carpeta_de_descargas(so), descargas);
  EXPECT_EQ(so.liberados.size(), 1u);
}

TEST(CrearCarpetasWindows, ConSusPadresYNombresNoAscii) {
  CarpetaTemporal tmp;
  // Three levels under tmp, the first with a non-ASCII name, none of which exist yet.
  const auto honda = tmp / (nombre_raro + "/b/c");
  EXPECT_EQ(crear_carpetas(honda), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(honda));
  EXPECT_EQ(crear_carpetas(honda), std::nullopt) << "an existing folder is fine";
  prueba::escribir(tmp / "archivo", "x");
  // A file where a folder should be is reported with ERROR_ALREADY_EXISTS, both as the target and
  // as a parent on the way to it.
  EXPECT_EQ(crear_carpetas(tmp / "archivo"), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(crear_carpetas(tmp / "archivo/dentro"), ERROR_ALREADY_EXISTS) << "the file on the way is named";
}

// The root of a path is what stands before the first folder that may have to be made.
TEST(CrearCarpetasWindows, LaRaizDeCadaFormaDeRuta) {
  const struct {
    const wchar_t* ruta;
    const wchar_t* raiz;
  } casos[] = {
      {L"C:\\a\\b", L"C:\\"},
      {L"C:a\\b", L"C:"},
      {L"\\a\\b", L"\\"},
      {L"a\\b", L""},
      {L"", L""},
      {L"\\\\servidor\\recurso\\a\\b", L"\\\\servidor\\recurso\\"},
      {L"\\\\servidor\\recurso", L"\\\\servidor\\recurso"},
      {L"//servidor/recurso/a", L"//servidor/recurso/"},
      {L"\\\\?\\C:\\a\\b", L"\\\\?\\C:\\"},
      {L"\\\\?\\UNC\\servidor\\recurso\\a", L"\\\\?\\UNC\\servidor\\recurso\\"},
      {L"\\\\?\\unc\\servidor\\recurso", L"\\\\?\\unc\\servidor\\recurso"},
      {L"\\\\?\\Volume{1234}\\a", L"\\\\?\\Volume{1234}\\"},
      {L"\\\\.\\C:\\a", L"\\\\.\\C:\\"},
  };
  for (const auto& c : casos) {
    const std::wstring_view ruta = c.ruta;
    EXPECT_EQ(ruta.substr(0, largo_de_la_raiz(ruta)), c.raiz) << utf8_de_utf16(c.ruta);
  }
}

TEST(LeerArchivoWindows, TodoSinSeguirDeLargoYLoQueNoEsArchivo) {
  CarpetaTemporal carpeta;
  std::string grande;
  // (5 << 19) + 7 is 2,621,447 bytes. Since 7 is odd, i * 7 % 256 runs through every byte value,
  // so any chunk read to the wrong place would change the text.
  for (int i = 0; i < (5 << 19) + 7; ++i) grande += static_cast<char>(i * 7 % 256);
  const auto ruta = carpeta / (nombre_raro + ".json");
  prueba::escribir(ruta, grande);
  SistemaFalso so;
  // The read through the fake must give back every byte and leave no handle open.
  const auto r = leer_archivo(ruta, so);
  ASSERT_TRUE(std::holds_alternative<TextoGrande>(r));
  EXPECT_EQ(std::string_view(std::get<TextoGrande>(r)), grande);
  EXPECT_TRUE(so.abiertos.empty());

  // Longer than the limit: refused from its length, without a read.
  SistemaFalso sin_leer;
  // A limit one byte below the size is refused from the size alone, with no Leer in the log. A
  // limit equal to the size is accepted, so the limit is inclusive.
  const auto largo = leer_archivo(ruta, sin_leer, grande.size() - 1);
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(largo));
  EXPECT_TRUE(std::get<FalloLectura>(largo).demasiado_largo);
  EXPECT_EQ(std::count(sin_leer.registro.begin(), sin_leer.registro.end(), Llamada::Leer), 0);
  EXPECT_TRUE(sin_leer.abiertos.empty());
  EXPECT_TRUE(std::holds_alternative<TextoGrande>(leer_archivo(ruta, sistema_real(), grande.size())));

  const auto falta = leer_archivo(carpeta / "no-existe");
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(falta));
  EXPECT_TRUE(std::get<FalloLectura>(falta).no_existe());
  const auto sin_camino = leer_archivo(carpeta / "no-hay/datos.json");
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(sin_camino));
  EXPECT_TRUE(std::get<FalloLectura>(sin_camino).no_existe()) << "a missing folder is a missing file too";

  // A folder and the NUL device both open but are not regular files, and the message names which
  // of the two each one is.
  const auto carpeta_leida = leer_archivo(carpeta.ruta());
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(carpeta_leida));
  EXPECT_EQ(std::get<FalloLectura>(carpeta_leida).texto(), "no es un archivo común (es una carpeta)");
  const auto dispositivo = leer_archivo(L"NUL");
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(dispositivo));
  EXPECT_EQ(std::get<FalloLectura>(dispositivo).texto(), "no es un archivo común (es un dispositivo)");

  SistemaFalso falla;
  // A failed read reports the system's code and still closes the handle.
  falla.fallar(Llamada::Leer, ERROR_READ_FAULT);
  const auto fallida = leer_archivo(ruta, falla);
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(fallida));
  EXPECT_EQ(std::get<FalloLectura>(fallida).codigo, ERROR_READ_FAULT);
  EXPECT_TRUE(falla.abiertos.empty());
}

// Members are built in declaration order, so carpeta exists before destino and temporal are joined
// to it. The constructor body then makes the nombre_raro folder, and SetUp, which gtest runs after
// the constructor, writes the old contents there.
class EscrituraWindows : public testing::Test {
 protected:
  void SetUp() override { prueba::escribir(destino, viejo); }
  const std::string viejo = "{\n  \"version\": 2\n}";
  const std::string nuevo = "{\n  \"version\": 2,\n  \"nombre_ella\": \"Ana\"\n}";
  CarpetaTemporal carpeta;
  const std::filesystem::path destino = carpeta / (nombre_raro + "/datos.json");
  const std::filesystem::path temporal = carpeta / (nombre_raro + "/datos.json.tmp");

 public:
  EscrituraWindows() { std::filesystem::create_directory(carpeta / nombre_raro); }
};

TEST_F(EscrituraWindows, VaciaElDiscoAntesDeMoverYNoDejaElTemporal) {
  SistemaFalso so;
  // With at most 7 bytes taken per write, the content needs many Escribir calls, so the writer
  // must loop until everything is written.
  so.tope_por_escritura = 7;
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo, std::nullopt, so).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_FALSE(std::filesystem::exists(temporal));
  EXPECT_TRUE(so.abiertos.empty());
  // The Escribir entries are dropped because their count follows from the cap. What remains shows
  // the fixed order: a stale temporary is deleted, the new one is opened and forced to disk before
  // closing, and only then renamed over the target.
  so.registro.erase(std::remove(so.registro.begin(), so.registro.end(), Llamada::Escribir), so.registro.end());
  using L = Llamada;
  EXPECT_EQ(so.registro, (std::vector<L>{L::Borrar, L::Abrir, L::Sincronizar, L::Cerrar, L::Renombrar}));
}

TEST_F(EscrituraWindows, UnTemporalQueQuedoSeReemplazaEntero) {
  // A leftover temporary of 500 bytes is longer than nuevo; the target must equal nuevo exactly,
  // so no tail of the old temporary may survive.
  prueba::escribir(temporal, std::string(500, 'x'));
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
}

struct FallaWindows {
  const char* nombre;
  Llamada llamada;
  DWORD codigo;
  Paso paso;
  // The expected number of Renombrar calls, retries included.
  int renombres;
  friend void PrintTo(const FallaWindows& c, std::ostream* os) { *os << c.nombre; }
};

class EscrituraWindowsQueFalla : public EscrituraWindows, public testing::WithParamInterface<FallaWindows> {};

TEST_P(EscrituraWindowsQueFalla, DejaElArchivoViejoEntero) {
  const auto& f = GetParam();
  SistemaFalso so;
  // The first five calls of this kind fail, so every retry fails as well.
  for (int vez = 1; vez <= 5; ++vez) so.fallar(f.llamada, f.codigo, vez);
  const auto fallo = escribir_durable(temporal, destino, nuevo, std::nullopt, so);
  ASSERT_TRUE(fallo.has_value());
  EXPECT_EQ(fallo->paso, f.paso);
  // Code 0 makes the fake's write report zero bytes with success, which the writer reports as a
  // short write rather than as a system error.
  EXPECT_EQ(fallo->texto(), f.codigo == 0 ? "failed to write whole buffer" : texto_error_so(static_cast<int>(f.codigo)));
  EXPECT_EQ(prueba::leer(destino), viejo);
  EXPECT_TRUE(so.abiertos.empty());
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Renombrar), f.renombres);
}

// Every case fails before or during the replace, so the target must still hold viejo and no handle
// may stay open.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscrituraWindowsQueFalla,
    testing::Values(FallaWindows{"NoSeCreaElTemporal", Llamada::Abrir, ERROR_ACCESS_DENIED, Paso::Crear, 0},
                    FallaWindows{"DiscoLleno", Llamada::Escribir, ERROR_DISK_FULL, Paso::Escribir, 0},
                    FallaWindows{"EscrituraDeCeroBytes", Llamada::Escribir, 0, Paso::Escribir, 0},
                    FallaWindows{"NoSeVaciaAlDisco", Llamada::Sincronizar, ERROR_WRITE_FAULT, Paso::Sincronizar, 0},
                    FallaWindows{"CierreFallido", Llamada::Cerrar, ERROR_WRITE_FAULT, Paso::Cerrar, 0},
                    // Another drive is no passing hold: not tried again.
                    FallaWindows{"OtraUnidad", Llamada::Renombrar, ERROR_NOT_SAME_DEVICE, Paso::Reemplazar, 1},
                    // Held every time: tried again four times, then it fails.
                    FallaWindows{"SiempreRetenido", Llamada::Renombrar, ERROR_SHARING_VIOLATION, Paso::Reemplazar, 5},
                    FallaWindows{"SiempreDenegado", Llamada::Renombrar, ERROR_ACCESS_DENIED, Paso::Reemplazar, 5}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The first rename is refused for sharing, the second for access, and the third succeeds. The
// fake's esperar only logs, and the two waits show the delay doubling from 50 to 100 ms.
TEST_F(EscrituraWindows, UnaRetencionPasajeraNoHaceFallarElReemplazo) {
  SistemaFalso so;
  so.fallar(Llamada::Renombrar, ERROR_SHARING_VIOLATION, 1);
  so.fallar(Llamada::Renombrar, ERROR_ACCESS_DENIED, 2);
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo, std::nullopt, so).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_EQ(so.esperas, (std::vector<unsigned long>{50, 100}));
}

// A program that keeps "datos.json" open without sharing it (an editor, a spreadsheet).
TEST_F(EscrituraWindows, ElDestinoRetenidoSinCompartirNoSeReemplaza) {
  {
    // Retenido keeps the target open without sharing for the rest of the block.
    prueba::Retenido otro(destino);
    ASSERT_TRUE(otro.abierto());
    const auto fallo = escribir_durable(temporal, destino, nuevo);
    ASSERT_TRUE(fallo.has_value());
    EXPECT_EQ(fallo->paso, Paso::Reemplazar);
    // Windows calls it a sharing violation; Wine answers "access denied".
    EXPECT_TRUE(fallo->codigo == ERROR_SHARING_VIOLATION || fallo->codigo == ERROR_ACCESS_DENIED) << fallo->texto();
  }
  // Once the target is released it is still untouched, and the finished temporary is left in
  // place; the next write replaces the target and succeeds.
  EXPECT_EQ(prueba::leer(destino), viejo);
  EXPECT_EQ(prueba::leer(temporal), nuevo);
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
}

TEST(MemoriaGrandeWindows, BloquesEnterosYUnaListaQueCrece) {
  constexpr std::size_t mib = std::size_t{1} << 20;
  // The sizes are exactly 1 MiB, or past a MiB boundary by 1 and by 4095 bytes, and each block is
  // filled to its last byte.
  for (const std::size_t bytes : {mib, 2 * mib + 1, 5 * mib + 4095}) {
    auto* p = static_cast<unsigned char*>(pedir_memoria_grande(bytes));
    std::memset(p, 0xAB, bytes);
    EXPECT_EQ(p[bytes - 1], 0xAB);
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(p, &info, sizeof info), 0u);
    // The pointer must be the start of an allocation of its own, so that it can be given back
    // whole.
    EXPECT_EQ(info.AllocationBase, p) << "a block of its own";
    devolver_memoria_grande(p, bytes);
    ASSERT_NE(VirtualQuery(p, &info, sizeof info), 0u);
    EXPECT_EQ(info.State, static_cast<DWORD>(MEM_FREE)) << "given back whole";
  }
  std::vector<std::uint64_t, AsignadorGrande<std::uint64_t>> v;
  // 3 MiB / 8 is 393,216 elements, pushed one at a time so the vector grows through several
  // reallocations with the large-block allocator; every value must survive them.
  for (std::uint64_t i = 0; i < 3 * mib / sizeof(std::uint64_t); ++i) v.push_back(i * 3);
  for (std::uint64_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], i * 3);
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

TEST(RevelarWindows, ElArchivoSeEligeEnSuCarpetaYSinArchivoSeAbreLaCarpeta) {
  CarpetaTemporal carpeta;
  const auto archivo = carpeta / (nombre_raro + ".csv");
  prueba::escribir(archivo, "x");
  // An existing file is asked to be selected. A folder is opened as itself, and a missing file
  // falls back to its folder, not selected.
  EXPECT_EQ(pedido_para_revelar(archivo), (PedidoRevelar{true, archivo}));
  EXPECT_EQ(pedido_para_revelar(carpeta.ruta()), (PedidoRevelar{false, carpeta.ruta()}));
  EXPECT_EQ(pedido_para_revelar(carpeta / "datos.json"), (PedidoRevelar{false, carpeta.ruta()}))
      << "a file that is gone: its folder";

  const auto antes = std::filesystem::current_path();
  // The relative name is resolved against the current folder while it is switched, and the old
  // folder is put back before the check.
  std::filesystem::current_path(carpeta.ruta());
  const PedidoRevelar relativo = pedido_para_revelar(ruta_de_texto(nombre_raro + ".csv"));
  std::filesystem::current_path(antes);
  EXPECT_EQ(relativo, (PedidoRevelar{true, archivo})) << "made absolute for the file manager";

  // A file becomes /select, with the path in quotes; a folder is just the quoted path.
  EXPECT_EQ(linea_de_explorador(PedidoRevelar{true, L"C:\\Users\\Ana\\Año \U0001F6D2\\tarvelo-2025-03-14.csv"}),
            L"explorer.exe /select,\"C:\\Users\\Ana\\Año \U0001F6D2\\tarvelo-2025-03-14.csv\"");
  EXPECT_EQ(linea_de_explorador(PedidoRevelar{false, L"C:\\datos"}), L"explorer.exe \"C:\\datos\"");
}

}  // namespace
}  // namespace tarvelo
