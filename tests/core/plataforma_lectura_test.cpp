// Reading a whole file: every byte in one read sized by the file, never waiting on or
// reading what is not a regular file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <variant>

#include "plataforma/lectura.hpp"
#include "plataforma_ayudas.hpp"
#include "plataforma_sistema_falso.hpp"

namespace tarvelo {
namespace {

using prueba::CarpetaTemporal;
using prueba::Llamada;
using prueba::SistemaFalso;

int codigo_de(const std::variant<TextoGrande, FalloLectura>& r) {
  return std::holds_alternative<FalloLectura>(r) ? std::get<FalloLectura>(r).codigo : 0;
}

std::string texto_de(const std::variant<TextoGrande, FalloLectura>& r) {
  return std::holds_alternative<FalloLectura>(r) ? std::get<FalloLectura>(r).texto() : "(leído)";
}

TEST(LeerArchivo, TodosLosBytesAunqueSeaGrandeOVacio) {
  CarpetaTemporal carpeta;
  std::string grande;  // two and a half large pages and a few bytes
  for (int i = 0; i < (5 << 19) + 7; ++i) grande += static_cast<char>(i * 7 % 256);
  prueba::escribir(carpeta / "grande", grande);
  prueba::escribir(carpeta / "vacio", "");

  SistemaFalso so;
  so.fallar(Llamada::Leer, EINTR, 2);  // an interrupted read is retried
  const auto r = leer_archivo(carpeta / "grande", so);
  ASSERT_TRUE(std::holds_alternative<TextoGrande>(r));
  EXPECT_EQ(std::string_view(std::get<TextoGrande>(r)), grande);
  EXPECT_TRUE(so.abiertos.empty());

  const auto v = leer_archivo(carpeta / "vacio");
  ASSERT_TRUE(std::holds_alternative<TextoGrande>(v));
  EXPECT_EQ(std::get<TextoGrande>(v), "");
}

TEST(LeerArchivo, UnaSolaLecturaDelLargoDelArchivoYLaQueVeElFinal) {
  CarpetaTemporal carpeta;
  const std::string bytes(300000, 'x');
  prueba::escribir(carpeta / "datos", bytes);
  SistemaFalso so;
  const auto r = leer_archivo(carpeta / "datos", so);
  ASSERT_TRUE(std::holds_alternative<TextoGrande>(r));
  EXPECT_EQ(std::get<TextoGrande>(r).size(), bytes.size());
  EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Leer), 2);
}

// A file system that gives the file's length wrong by `diferencia` bytes, as a file that
// another program writes to while it is read would look.
class LargoCambiado : public SistemaFalso {
 public:
  explicit LargoCambiado(off_t diferencia) : diferencia_(diferencia) {}
  int estado(int fd, struct stat* st) override {
    const int r = SistemaFalso::estado(fd, st);
    st->st_size += diferencia_;
    return r;
  }

 private:
  off_t diferencia_;
};

TEST(LeerArchivo, UnArchivoQueCrecioOSeAchicoSeLeeHastaSuFin) {
  CarpetaTemporal carpeta;
  // Around the size from which the text has a block of its own, so that it changes blocks
  // when it grows.
  std::string bytes;
  for (std::size_t i = 0; i < umbral_memoria_grande + 20000; ++i) bytes += static_cast<char>('a' + i % 26);
  prueba::escribir(carpeta / "datos", bytes);
  for (const off_t diferencia : {off_t{-100000}, off_t{-1}, off_t{1}, off_t{70000}}) {
    SCOPED_TRACE(diferencia);
    LargoCambiado so(diferencia);
    const auto r = leer_archivo(carpeta / "datos", so);
    ASSERT_TRUE(std::holds_alternative<TextoGrande>(r)) << texto_de(r);
    EXPECT_EQ(std::string_view(std::get<TextoGrande>(r)), bytes);
    EXPECT_TRUE(so.abiertos.empty());
  }
}

TEST(LeerArchivo, ErroresDelSistema) {
  CarpetaTemporal carpeta;
  EXPECT_EQ(codigo_de(leer_archivo(carpeta / "no-existe")), ENOENT);

  prueba::escribir(carpeta / "datos", "contenido");
  for (const Llamada llamada : {Llamada::Leer, Llamada::Estado}) {
    SistemaFalso so;
    so.fallar(llamada, EIO);
    EXPECT_EQ(codigo_de(leer_archivo(carpeta / "datos", so)), EIO);
    EXPECT_TRUE(so.abiertos.empty()) << "a failed read closes the file";
  }
}

// What is not a regular file is refused at once, without a read that could wait for a
// writer (a named pipe) or never end (a device).
TEST(LeerArchivo, LoQueNoEsUnArchivoComunSeRechazaSinLeerlo) {
  CarpetaTemporal carpeta;
  ASSERT_EQ(mkfifo((carpeta / "tuberia").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", carpeta / "dispositivo");
  const std::pair<std::filesystem::path, std::string> casos[] = {
      {carpeta.ruta(), "no es un archivo común (es una carpeta)"},
      {carpeta / "tuberia", "no es un archivo común (es una tubería con nombre)"},
      {carpeta / "dispositivo", "no es un archivo común (es un dispositivo)"},
  };
  for (const auto& [ruta, texto] : casos) {
    SistemaFalso so;
    const auto r = leer_archivo(ruta, so);
    EXPECT_EQ(texto_de(r), texto);
    EXPECT_EQ(codigo_de(r), 0);
    EXPECT_EQ(std::count(so.registro.begin(), so.registro.end(), Llamada::Leer), 0);
    EXPECT_TRUE(so.abiertos.empty());
  }
}

// A file of the system whose length says nothing and whose bytes never end is read no
// further than the limit, and so is a file longer than it.
TEST(LeerArchivo, NoPasaDelTope) {
  SistemaFalso so;
  const auto sin_fin = leer_archivo("/proc/self/pagemap", so, 100000);
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(sin_fin)) << "read whole";
  EXPECT_TRUE(std::get<FalloLectura>(sin_fin).demasiado_largo) << texto_de(sin_fin);
  EXPECT_LE(std::count(so.registro.begin(), so.registro.end(), Llamada::Leer), 4);
  EXPECT_TRUE(so.abiertos.empty());

  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "datos", std::string(1000, 'x'));
  SistemaFalso sin_leer;
  const auto largo = leer_archivo(carpeta / "datos", sin_leer, 999);
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(largo));
  EXPECT_TRUE(std::get<FalloLectura>(largo).demasiado_largo);
  EXPECT_EQ(std::count(sin_leer.registro.begin(), sin_leer.registro.end(), Llamada::Leer), 0);
  const auto justo = leer_archivo(carpeta / "datos", sistema_real(), 1000);
  ASSERT_TRUE(std::holds_alternative<TextoGrande>(justo));
  EXPECT_EQ(std::get<TextoGrande>(justo).size(), 1000u);

  // It grew past the limit after it was measured.
  LargoCambiado crecido(-500);
  const auto crecio = leer_archivo(carpeta / "datos", crecido, 700);
  ASSERT_TRUE(std::holds_alternative<FalloLectura>(crecio));
  EXPECT_TRUE(std::get<FalloLectura>(crecio).demasiado_largo);
}

// Memory that runs out while the bytes come in leaves nothing open.
class SinMemoria : public SistemaFalso {
 public:
  ssize_t leer(int, void*, std::size_t) override { throw std::bad_alloc(); }
};

TEST(LeerArchivo, SiSeAcabaLaMemoriaElArchivoQuedaCerrado) {
  CarpetaTemporal carpeta;
  prueba::escribir(carpeta / "datos", "contenido");
  SinMemoria so;
  EXPECT_THROW(leer_archivo(carpeta / "datos", so), std::bad_alloc);
  EXPECT_TRUE(so.abiertos.empty());
}

}  // namespace
}  // namespace tarvelo
