// Reading a whole file.

#include <gtest/gtest.h>

#include <cerrno>
#include <variant>

#include "plataforma/lectura.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::Llamada;
using prueba::SistemaFalso;

int codigo_de(const std::variant<std::string, ErrorSo>& r) {
  return std::holds_alternative<ErrorSo>(r) ? std::get<ErrorSo>(r).codigo : 0;
}

TEST(LeerArchivo, TodosLosBytesAunqueSeaGrandeOVacio) {
  CarpetaTemporal carpeta;
  std::string grande;
  for (int i = 0; i < 200000; ++i) grande += static_cast<char>(i * 7 % 256);
  prueba::escribir(carpeta / "grande", grande);
  prueba::escribir(carpeta / "vacio", "");

  SistemaFalso so;
  so.fallar(Llamada::Leer, EINTR, 2);  // an interrupted read is retried
  const auto r = leer_archivo(carpeta / "grande", so);
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  EXPECT_EQ(std::get<std::string>(r), grande);
  EXPECT_TRUE(so.abiertos.empty());

  const auto v = leer_archivo(carpeta / "vacio");
  ASSERT_TRUE(std::holds_alternative<std::string>(v));
  EXPECT_EQ(std::get<std::string>(v), "");
}

TEST(LeerArchivo, ErroresDelSistema) {
  CarpetaTemporal carpeta;
  EXPECT_EQ(codigo_de(leer_archivo(carpeta / "no-existe")), ENOENT);
  EXPECT_EQ(codigo_de(leer_archivo(carpeta.ruta())), EISDIR);

  prueba::escribir(carpeta / "datos", "contenido");
  SistemaFalso so;
  so.fallar(Llamada::Leer, EIO);
  EXPECT_EQ(codigo_de(leer_archivo(carpeta / "datos", so)), EIO);
  EXPECT_TRUE(so.abiertos.empty()) << "a failed read closes the file";
}

}  // namespace
}  // namespace tarvelo
