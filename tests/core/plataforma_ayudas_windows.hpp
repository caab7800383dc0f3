#pragma once
// Test helpers for files on Windows: a private temporary folder, whole-file reads and
// writes, the names in a folder, and an environment variable set for one test.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo::prueba {

// A fresh folder in the system's temporary folder, removed with everything in it at the end.
class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    static std::atomic<unsigned> cuenta{0};
    wchar_t tmp[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH + 1, tmp) == 0) throw std::runtime_error("GetTempPathW");
    for (;;) {
      ruta_ = std::filesystem::path(tmp) /
              (L"tarvelo-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++cuenta));
      if (CreateDirectoryW(ruta_.c_str(), nullptr)) break;
      if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("CreateDirectoryW");
    }
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  // `nombre` is UTF-8.
  std::filesystem::path operator/(std::string_view nombre) const { return ruta_ / ruta_de_texto(nombre); }

 private:
  std::filesystem::path ruta_;
};

inline std::string leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw std::runtime_error("no se puede leer " + texto_de_ruta(ruta));
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void escribir(const std::filesystem::path& ruta, std::string_view bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("no se puede escribir " + texto_de_ruta(ruta));
}

// The names of the entries of a folder, as UTF-8.
inline std::set<std::string> nombres_en(const std::filesystem::path& carpeta) {
  std::set<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) nombres.insert(texto_de_ruta(e.path().filename()));
  return nombres;
}

// Sets (or, with nullopt, unsets) a variable of the process and puts back the old value.
class EntornoTemporal {
 public:
  EntornoTemporal(std::wstring nombre, std::optional<std::wstring> valor) : nombre_(std::move(nombre)) {
    wchar_t antes[32768];
    SetLastError(NO_ERROR);
    const DWORD n = GetEnvironmentVariableW(nombre_.c_str(), antes, 32768);
    if (n > 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND) antes_ = std::wstring(antes, n);
    poner(valor);
  }
  ~EntornoTemporal() { poner(antes_); }
  EntornoTemporal(const EntornoTemporal&) = delete;
  EntornoTemporal& operator=(const EntornoTemporal&) = delete;

 private:
  void poner(const std::optional<std::wstring>& valor) {
    SetEnvironmentVariableW(nombre_.c_str(), valor ? valor->c_str() : nullptr);
  }
  std::wstring nombre_;
  std::optional<std::wstring> antes_;
};

// A handle on `ruta` that shares nothing, as a program that keeps the file to itself holds
// it; or that shares what `compartir` says.
class Retenido {
 public:
  explicit Retenido(const std::filesystem::path& ruta, DWORD acceso = GENERIC_READ, DWORD compartir = 0)
      : h_(CreateFileW(ruta.c_str(), acceso, compartir, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~Retenido() { soltar(); }
  Retenido(const Retenido&) = delete;
  Retenido& operator=(const Retenido&) = delete;
  bool abierto() const { return h_ != INVALID_HANDLE_VALUE; }
  void soltar() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

}  // namespace tarvelo::prueba
