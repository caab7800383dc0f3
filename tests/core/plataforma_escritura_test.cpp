// Replacing a file durably: the order of the system calls, and every failure leaving
// the old file whole.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "plataforma/escritura_durable.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::Llamada;
using prueba::SistemaFalso;
using Paso = FalloEscritura::Paso;

const std::string viejo = "{\n  \"version\": 2\n}";
const std::string nuevo = "{\n  \"version\": 2,\n  \"nombre_ella\": \"Ana\"\n}";

class EscrituraDurable : public testing::Test {
 protected:
  void SetUp() override { prueba::escribir(destino, viejo); }
  CarpetaTemporal carpeta;
  const std::filesystem::path destino = carpeta / "datos.json";
  const std::filesystem::path temporal = carpeta / "datos.json.tmp";
};

TEST_F(EscrituraDurable, SincronizaAntesDeRenombrarYLaCarpetaDespues) {
  SistemaFalso so;
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo, std::nullopt, so).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_FALSE(std::filesystem::exists(temporal));
  EXPECT_TRUE(so.abiertos.empty());
  using L = Llamada;
  EXPECT_EQ(so.registro, (std::vector<L>{L::Borrar, L::Abrir, L::Escribir, L::Sincronizar, L::Cerrar, L::Renombrar,
                                         L::Abrir, L::Sincronizar, L::Cerrar}));
}

TEST_F(EscrituraDurable, TruncaUnTemporalQueQuedoDeAntes) {
  prueba::escribir(temporal, std::string(500, 'x'));
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
}

TEST_F(EscrituraDurable, UnArchivoSinCarpetaSeEscribeEnLaActual) {
  // A bare name has no parent: the folder forced afterwards is the current one.
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(carpeta.ruta());
  SistemaFalso so;
  const auto fallo = escribir_durable("datos.json.tmp", "datos.json", nuevo, std::nullopt, so);
  std::filesystem::current_path(antes);
  ASSERT_FALSE(fallo.has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Sincronizar), 2);
}

// What a test plants at a name: a symbolic or a hard link to the file `ajeno` (which then
// holds "de otro"), or a named pipe.
constexpr const char* plantados[] = {"enlace simbolico", "enlace duro", "tuberia"};

void plantar(const std::string& que, const std::filesystem::path& ruta, const std::filesystem::path& ajeno) {
  prueba::escribir(ajeno, "de otro");
  if (que == "enlace simbolico") std::filesystem::create_symlink(ajeno, ruta);
  if (que == "enlace duro") std::filesystem::create_hard_link(ajeno, ruta);
  if (que == "tuberia") {
    ASSERT_EQ(mkfifo(ruta.c_str(), 0600), 0);
  }
}

// Whatever stands at the temporary name loses its name and nothing else: the file that a
// planted link names keeps its bytes, and a named pipe there does not hold the write.
TEST_F(EscrituraDurable, LoQueHayEnElNombreTemporalNoSeSigueNiSeEscribe) {
  const auto ajeno = carpeta / "ajeno";
  for (const char* caso : plantados) {
    SCOPED_TRACE(caso);
    ASSERT_NO_FATAL_FAILURE(plantar(caso, temporal, ajeno));
    SistemaFalso so;
    const auto escrito = escribir_durable(temporal, destino, nuevo, std::nullopt, so);
    EXPECT_EQ(so.esperas_en_tuberia, 0) << "the write waited on what stood at the temporary name";
    EXPECT_FALSE(escrito.has_value()) << escrito->texto();
    EXPECT_EQ(prueba::leer(destino), nuevo);
    EXPECT_EQ(prueba::leer(ajeno), "de otro");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporal)));
  }
}

TEST_F(EscrituraDurable, ElArchivoNuevoLlevaLosPermisosPedidos) {
  const mode_t antes = umask(0);  // so the bits below come from the write, not from the umask
  for (const mode_t modo : {mode_t{0600}, mode_t{0444}, mode_t{0640}}) {
    ASSERT_FALSE(escribir_durable(temporal, destino, nuevo, modo).has_value());
    struct stat st {};
    ASSERT_EQ(stat(destino.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, modo);
  }
  // Without bits of its own, a new file gets the usual ones.
  ASSERT_FALSE(escribir_durable(temporal, destino, nuevo).has_value());
  struct stat st {};
  ASSERT_EQ(stat(destino.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  umask(antes);
}

TEST_F(EscrituraDurable, UnaCopiaLeeElOrigenHastaElFinal) {
  std::string grande;
  for (int i = 0; i < 300000; ++i) grande += static_cast<char>(i % 251);
  prueba::escribir(carpeta / "origen", grande);
  const int origen = open((carpeta / "origen").c_str(), O_RDONLY);
  ASSERT_GE(origen, 0);
  SistemaFalso so;
  so.tope_por_escritura = 5000;
  so.fallar(Llamada::Leer, EINTR, 2);
  EXPECT_FALSE(copiar_durable(origen, temporal, destino, 0600, so).has_value());
  close(origen);
  EXPECT_EQ(prueba::leer(destino), grande);
  EXPECT_TRUE(so.abiertos.empty());
}

TEST(SeguirEnlaces, HastaElArchivoAlQueLlevaLaCadena) {
  CarpetaTemporal carpeta;
  std::filesystem::create_directories(carpeta / "otra/lugar");
  prueba::escribir(carpeta / "otra/lugar/libro.json", "{}");
  std::filesystem::create_symlink("lugar/libro.json", carpeta / "otra/intermedio");  // relative to its folder
  std::filesystem::create_symlink(carpeta / "otra/intermedio", carpeta / "datos.json");
  std::filesystem::create_symlink("no-existe.json", carpeta / "colgado");
  std::filesystem::create_symlink("vuelta-b", carpeta / "vuelta-a");
  std::filesystem::create_symlink("vuelta-a", carpeta / "vuelta-b");

  using Resultado = std::variant<std::filesystem::path, ErrorSo>;
  auto destino_de = [](const Resultado& r) {
    return std::holds_alternative<std::filesystem::path>(r) ? std::get<std::filesystem::path>(r).lexically_normal()
                                                            : std::filesystem::path("(error)");
  };
  EXPECT_EQ(destino_de(seguir_enlaces(carpeta / "datos.json")), carpeta / "otra/lugar/libro.json");
  EXPECT_EQ(destino_de(seguir_enlaces(carpeta / "otra/lugar/libro.json")), carpeta / "otra/lugar/libro.json");
  EXPECT_EQ(destino_de(seguir_enlaces(carpeta / "colgado")), carpeta / "no-existe.json");
  EXPECT_EQ(destino_de(seguir_enlaces(carpeta / "nada")), carpeta / "nada");
  const Resultado vuelta = seguir_enlaces(carpeta / "vuelta-a");
  ASSERT_TRUE(std::holds_alternative<ErrorSo>(vuelta));
  EXPECT_EQ(std::get<ErrorSo>(vuelta).codigo, ELOOP);
}

struct Tropiezo {
  const char* nombre;
  Llamada llamada;
  int codigo;
  int vez;
  friend void PrintTo(const Tropiezo& c, std::ostream* os) { *os << c.nombre; }
};

// Faults that the write gets over: the new content ends up in place all the same.
class EscrituraQueSeRepone : public EscrituraDurable, public testing::WithParamInterface<Tropiezo> {};

TEST_P(EscrituraQueSeRepone, TerminaConElContenidoNuevo) {
  SistemaFalso so;
  so.tope_por_escritura = 3;
  so.fallar(GetParam().llamada, GetParam().codigo, GetParam().vez);
  const auto fallo = escribir_durable(temporal, destino, nuevo, std::nullopt, so);
  EXPECT_FALSE(fallo.has_value()) << fallo->texto();
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_TRUE(so.abiertos.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscrituraQueSeRepone,
    testing::Values(Tropiezo{"EscriturasCortas", Llamada::Leer, EIO, 1},  // no read is made: short writes only
                    Tropiezo{"EscrituraInterrumpida", Llamada::Escribir, EINTR, 2},
                    Tropiezo{"NoSePuedeAbrirLaCarpeta", Llamada::Abrir, EACCES, 2},
                    Tropiezo{"NoSePuedeSincronizarLaCarpeta", Llamada::Sincronizar, EINVAL, 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct Falla {
  const char* nombre;
  Llamada llamada;
  int codigo;
  int vez;
  Paso paso;
  std::string texto;
  friend void PrintTo(const Falla& c, std::ostream* os) { *os << c.nombre; }
};

// Faults that stop the write: the old file stays whole and nothing is left open.
class EscrituraQueFalla : public EscrituraDurable, public testing::WithParamInterface<Falla> {};

TEST_P(EscrituraQueFalla, DejaElArchivoViejoEntero) {
  const auto& f = GetParam();
  SistemaFalso so;
  so.fallar(f.llamada, f.codigo, f.vez);
  const auto fallo = escribir_durable(temporal, destino, nuevo, std::nullopt, so);
  ASSERT_TRUE(fallo.has_value());
  EXPECT_EQ(fallo->paso, f.paso);
  EXPECT_EQ(fallo->codigo, f.codigo);
  EXPECT_EQ(fallo->texto(), f.texto);
  EXPECT_EQ(prueba::leer(destino), viejo);
  EXPECT_TRUE(so.abiertos.empty());
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Renombrar), f.paso == Paso::Reemplazar);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscrituraQueFalla,
    testing::Values(
        Falla{"NoSeCreaElTemporal", Llamada::Abrir, EACCES, 1, Paso::Crear, "Permission denied (os error 13)"},
        Falla{"EscrituraFallida", Llamada::Escribir, ENOSPC, 1, Paso::Escribir,
              "No space left on device (os error 28)"},
        Falla{"EscrituraDeCeroBytes", Llamada::Escribir, 0, 1, Paso::Escribir, "failed to write whole buffer"},
        Falla{"SincronizacionFallida", Llamada::Sincronizar, EIO, 1, Paso::Sincronizar,
              "Input/output error (os error 5)"},
        Falla{"CierreFallido", Llamada::Cerrar, EIO, 1, Paso::Cerrar, "Input/output error (os error 5)"},
        Falla{"RenombreFallido", Llamada::Renombrar, EXDEV, 1, Paso::Reemplazar,
              "Invalid cross-device link (os error 18)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EscrituraDurable, UnaEscrituraDeCeroBytesNoSeRepiteParaSiempre) {
  SistemaFalso so;
  so.tope_por_escritura = 4;
  so.fallar(Llamada::Escribir, 0, 3);  // after eight bytes went through
  const auto fallo = escribir_durable(temporal, destino, nuevo, std::nullopt, so);
  ASSERT_TRUE(fallo.has_value());
  EXPECT_EQ(fallo->texto(), "failed to write whole buffer");
  EXPECT_EQ(prueba::leer(temporal), nuevo.substr(0, 8));
  EXPECT_EQ(prueba::leer(destino), viejo);
}

// A file the user opens elsewhere (the export) is written where it stands: emptied and
// refilled, never deleted first, so that a failure to open it keeps what it held.
TEST_F(EscrituraDurable, EnSuLugarSeVaciaYSeReescribeSinBorrarlo) {
  prueba::escribir(destino, viejo + viejo);
  struct stat antes {};
  ASSERT_EQ(stat(destino.c_str(), &antes), 0);
  SistemaFalso so;
  ASSERT_FALSE(escribir_en_su_lugar(destino, nuevo, so).has_value());
  struct stat despues {};
  ASSERT_EQ(stat(destino.c_str(), &despues), 0);
  EXPECT_EQ(despues.st_ino, antes.st_ino);
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Borrar), 0);
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Sincronizar), 1);
  EXPECT_TRUE(so.abiertos.empty());

  SistemaFalso sin_abrir;
  sin_abrir.fallar(Llamada::Abrir, EACCES);
  const auto fallo = escribir_en_su_lugar(destino, viejo, sin_abrir);
  ASSERT_TRUE(fallo.has_value());
  EXPECT_EQ(fallo->texto(), "Permission denied (os error 13)");
  EXPECT_EQ(prueba::leer(destino), nuevo);
  EXPECT_EQ(std::count(sin_abrir.registro.begin(), sin_abrir.registro.end(), Llamada::Borrar), 0);

  std::filesystem::remove(destino);
  ASSERT_FALSE(escribir_en_su_lugar(destino, nuevo).has_value());
  EXPECT_EQ(prueba::leer(destino), nuevo);
}

// A link planted at the name, or a named pipe, is not written through: the name gets a
// file of its own and the file a link names keeps its bytes.
TEST_F(EscrituraDurable, EnSuLugarNoSigueLoQueEstaPlantado) {
  const auto ajeno = carpeta / "ajeno";
  for (const char* caso : plantados) {
    SCOPED_TRACE(caso);
    std::filesystem::remove(destino);
    ASSERT_NO_FATAL_FAILURE(plantar(caso, destino, ajeno));
    SistemaFalso so;
    const auto escrito = escribir_en_su_lugar(destino, nuevo, so);
    EXPECT_EQ(so.esperas_en_tuberia, 0);
    EXPECT_FALSE(escrito.has_value()) << escrito->texto();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(destino)));
    EXPECT_EQ(prueba::leer(destino), nuevo);
    EXPECT_EQ(prueba::leer(ajeno), "de otro");
    EXPECT_TRUE(so.abiertos.empty());
  }
}

}  // namespace
}  // namespace tarvelo
