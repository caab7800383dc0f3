// The roaming application-data folder from the environment.

#include <gtest/gtest.h>

#include "plataforma/carpetas.hpp"
#include "plataforma_ayudas.hpp"

namespace tarvelo {
namespace {

using prueba::EntornoTemporal;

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
  EntornoTemporal xdg("XDG_DATA_HOME", c.xdg);
  EntornoTemporal home("HOME", c.home);
  const auto carpeta = carpeta_de_aplicaciones();
  ASSERT_EQ(carpeta.has_value(), c.esperada.has_value());
  if (c.esperada) {
    EXPECT_EQ(*carpeta, std::filesystem::path(*c.esperada));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaDeAplicaciones,
    testing::Values(CasoCarpeta{"XdgPrimero", "/datos/xdg", "/home/ana", "/datos/xdg"},
                    CasoCarpeta{"SinXdgDesdeHome", std::nullopt, "/home/ana", "/home/ana/.local/share"},
                    CasoCarpeta{"XdgVacioNoCuenta", "", "/home/ana", "/home/ana/.local/share"},
                    CasoCarpeta{"XdgRelativoNoCuenta", "datos", "/home/ana", "/home/ana/.local/share"},
                    CasoCarpeta{"NingunaConocida", std::nullopt, std::nullopt, std::nullopt},
                    CasoCarpeta{"HomeVacio", std::nullopt, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tarvelo
