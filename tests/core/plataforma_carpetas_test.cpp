// The roaming application-data folder and the Downloads folder, from the environment.

#include <gtest/gtest.h>

#include "plataforma/carpetas.hpp"
#include "plataforma_ayudas.hpp"

namespace tarvelo {
namespace {

using prueba::EntornoTemporal;

// One row of the table: values for XDG_DATA_HOME and HOME, where nullopt unsets the variable, and
// the expected folder, or none; nombre names the test and is what PrintTo shows.
struct CasoCarpeta {
  const char* nombre;
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::optional<std::string> esperada;
  friend void PrintTo(const CasoCarpeta& c, std::ostream* os) { *os << c.nombre; }
};

class CarpetaDeAplicaciones : public testing::TestWithParam<CasoCarpeta> {};

TEST_P(CarpetaDeAplicaciones, SaleDelEntorno) {
  const auto& c = GetParam();
  // Each EntornoTemporal restores the variable's previous value, or unsets it again, when the test
  // ends.
  EntornoTemporal xdg("XDG_DATA_HOME", c.xdg);
  EntornoTemporal home("HOME", c.home);
  const auto carpeta = carpeta_de_aplicaciones();
  ASSERT_EQ(carpeta.has_value(), c.esperada.has_value());
  if (c.esperada) {
    EXPECT_EQ(*carpeta, std::filesystem::path(*c.esperada));
  }
}

// The rows show the rules: XDG_DATA_HOME is used only when it is non-empty and absolute, otherwise
// HOME followed by .local/share is used, and with HOME unset or empty there is no folder.
INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaDeAplicaciones,
    testing::Values(CasoCarpeta{"XdgPrimero", "/datos/xdg", "/home/ana", "/datos/xdg"},
                    CasoCarpeta{"SinXdgDesdeHome", std::nullopt, "/home/ana", "/home/ana/.local/share"},
                    CasoCarpeta{"XdgVacioNoCuenta", "", "/home/ana", "/home/ana/.local/share"},
                    CasoCarpeta{"XdgRelativoNoCuenta", "datos", "/home/ana", "/home/ana/.local/share"},
                    CasoCarpeta{"NingunaConocida", std::nullopt, std::nullopt, std::nullopt},
                    CasoCarpeta{"HomeVacio", std::nullopt, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });


// The text of a user-dirs file and the Downloads folder expected from it, read with "/home/ana" as
// the home folder.
struct CasoUserDirs {
  const char* nombre;
  const char* texto;
  std::optional<std::string> esperada;
  friend void PrintTo(const CasoUserDirs& c, std::ostream* os) { *os << c.nombre; }
};

class DescargasDeUserDirs : public testing::TestWithParam<CasoUserDirs> {};

TEST_P(DescargasDeUserDirs, LeeLaLineaDeDescargas) {
  const auto& c = GetParam();
  // The parser takes the text and the home folder directly, so these cases touch neither the
  // environment nor the disk.
  const auto carpeta = descargas_de_user_dirs(c.texto, "/home/ana");
  ASSERT_EQ(carpeta.has_value(), c.esperada.has_value());
  if (c.esperada) EXPECT_EQ(*carpeta, std::filesystem::path(*c.esperada));
}

// The rows show the rules: a leading $HOME becomes the home folder, backslash escapes are removed,
// leading spaces and a trailing carriage return are ignored, the last line wins, comment lines are
// skipped, and the value must be quoted and absolute; $HOMEX is not $HOME.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescargasDeUserDirs,
    testing::Values(
        CasoUserDirs{"BajoHome", "XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n",
                     "/home/ana/Descargas"},
        CasoUserDirs{"EspaciosYNoAscii", "XDG_DOWNLOAD_DIR=\"$HOME/Mis descargas ñ\"", "/home/ana/Mis descargas ñ"},
        CasoUserDirs{"EscapesDeShell", "XDG_DOWNLOAD_DIR=\"$HOME/Bajadas \\\"nuevas\\\" \\$x\"",
                     "/home/ana/Bajadas \"nuevas\" $x"},
        CasoUserDirs{"Absoluta", "  XDG_DOWNLOAD_DIR=\"/datos/bajadas\"\r\n", "/datos/bajadas"},
        CasoUserDirs{"HomeSoloEsLaCasa", "XDG_DOWNLOAD_DIR=\"$HOME/\"", "/home/ana/"},
        CasoUserDirs{"LaUltimaGana", "XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"", "/home/ana/b"},
        CasoUserDirs{"ComentarioNoCuenta", "# XDG_DOWNLOAD_DIR=\"$HOME/a\"\n", std::nullopt},
        CasoUserDirs{"SinLinea", "XDG_MUSIC_DIR=\"$HOME/Musica\"\n", std::nullopt},
        CasoUserDirs{"Relativa", "XDG_DOWNLOAD_DIR=\"bajadas\"", std::nullopt},
        CasoUserDirs{"OtraVariable", "XDG_DOWNLOAD_DIR=\"$HOMEX/a\"", std::nullopt},
        CasoUserDirs{"SinComillas", "XDG_DOWNLOAD_DIR=$HOME/a", std::nullopt},
        CasoUserDirs{"Vacio", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The folder is used only when it exists; a fresh account may have none.
TEST(CarpetaDeDescargas, SoloCuandoExiste) {
  // A fresh, empty home folder; with XDG_CONFIG_HOME unset the user-dirs file is looked for under
  // its .config folder.
  prueba::CarpetaTemporal casa;
  EntornoTemporal home("HOME", casa.ruta().string());
  EntornoTemporal config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(carpeta_de_descargas(), std::nullopt);

  std::filesystem::create_directory(casa / "Downloads");
  EXPECT_EQ(carpeta_de_descargas(), casa / "Downloads");

  // The user-dirs file names another folder: that one, and only while it exists.
  std::filesystem::create_directory(casa / ".config");
  prueba::escribir(casa / ".config" / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Mis descargas ñ\"\n");
  // The file names a folder that does not exist yet, and the existing Downloads folder is not used
  // in its place.
  EXPECT_EQ(carpeta_de_descargas(), std::nullopt);
  std::filesystem::create_directory(casa / "Mis descargas ñ");
  EXPECT_EQ(carpeta_de_descargas(), casa / "Mis descargas ñ");

  // $XDG_CONFIG_HOME holds the file when set.
  prueba::CarpetaTemporal otra_config;
  // This configuration folder has no user-dirs file, so the result falls back to Downloads; this
  // variable is restored before the outer one for the same name.
  EntornoTemporal config_propia("XDG_CONFIG_HOME", otra_config.ruta().string());
  EXPECT_EQ(carpeta_de_descargas(), casa / "Downloads");
}

TEST(CarpetaDeDescargas, SinHomeNoHay) {
  // With HOME unset there is no home folder to look under, so there is no Downloads folder.
  EntornoTemporal home("HOME", std::nullopt);
  EXPECT_EQ(carpeta_de_descargas(), std::nullopt);
}

}  // namespace
}  // namespace tarvelo
