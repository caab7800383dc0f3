#pragma once
// Test helpers for files: a private temporary folder, whole-file reads and writes, the
// names in a folder, and an environment variable set for the length of one test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvelo::prueba {

// A fresh folder from mkdtemp, removed with everything in it at the end of the test.
class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "tarvelo-XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr) throw std::runtime_error("mkdtemp");
    ruta_ = plantilla;
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  std::filesystem::path operator/(std::string_view nombre) const { return ruta_ / nombre; }

 private:
  std::filesystem::path ruta_;
};

inline std::string leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw std::runtime_error("no se puede leer " + ruta.string());
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void escribir(const std::filesystem::path& ruta, std::string_view bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("no se puede escribir " + ruta.string());
}

// The names of the entries of a folder.
inline std::set<std::string> nombres_en(const std::filesystem::path& carpeta) {
  std::set<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) nombres.insert(e.path().filename().string());
  return nombres;
}

// Sets (or, with nullopt, unsets) a variable and puts back the old value afterwards.
class EntornoTemporal {
 public:
  EntornoTemporal(std::string nombre, std::optional<std::string> valor) : nombre_(std::move(nombre)) {
    if (const char* antes = std::getenv(nombre_.c_str())) antes_ = antes;
    poner(valor);
  }
  ~EntornoTemporal() { poner(antes_); }
  EntornoTemporal(const EntornoTemporal&) = delete;
  EntornoTemporal& operator=(const EntornoTemporal&) = delete;

 private:
  void poner(const std::optional<std::string>& valor) {
    if (valor) setenv(nombre_.c_str(), valor->c_str(), 1);
    else unsetenv(nombre_.c_str());
  }
  std::string nombre_;
  std::optional<std::string> antes_;
};

}  // namespace tarvelo::prueba
