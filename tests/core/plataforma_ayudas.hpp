#pragma once
// Test helpers for files: a private temporary folder, whole-file reads and writes, the
// names in a folder, and an environment variable set for the length of one test.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The user "nobody", which tests run as when permissions matter: root may do anything.
inline const passwd* usuario_comun() { return getpwnam("nobody"); }

// What `f` answers when run as the user "nobody", in a child process that drops root's
// privileges; nothing when this process cannot do that (it does not run as root).
template <class F>
std::optional<bool> como_usuario_comun(F&& f) {
  const passwd* comun = usuario_comun();
  if (geteuid() != 0 || comun == nullptr) return std::nullopt;
  const uid_t uid = comun->pw_uid;
  const gid_t gid = comun->pw_gid;
  const pid_t hijo = fork();
  if (hijo < 0) return std::nullopt;
  if (hijo == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
    _exit(f() ? 0 : 1);
  }
  int estado = 0;
  if (waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) == 2) return std::nullopt;
  return WEXITSTATUS(estado) == 0;
}

// Whether another user may open `ruta` for reading.
inline std::optional<bool> otro_usuario_puede_leer(const std::filesystem::path& ruta) {
  return como_usuario_comun([&] {
    const int fd = open(ruta.c_str(), O_RDONLY);
    return fd >= 0;
  });
}

}  // namespace tarvelo::prueba
