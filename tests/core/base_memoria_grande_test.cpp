// Blocks of megabytes on large pages: whole, aligned, and advised only where a large page
// is used whole.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/memoria_grande.hpp"

namespace tarvelo {
namespace {

constexpr std::size_t mib = std::size_t{1} << 20;

// Whether the mapping that holds `direccion` carries the large-page advice ("hg").
bool con_consejo(const void* direccion) {
  std::ifstream smaps("/proc/self/smaps");
  const auto buscada = reinterpret_cast<std::uintptr_t>(direccion);
  bool dentro = false;
  for (std::string linea; std::getline(smaps, linea);) {
    std::uintptr_t desde = 0, hasta = 0;
    char guion = 0;
    std::istringstream l(linea);
    if (l >> std::hex >> desde >> guion >> hasta && guion == '-') {
      dentro = desde <= buscada && buscada < hasta;
    } else if (dentro && linea.starts_with("VmFlags:")) {
      return linea.find(" hg") != std::string::npos;
    }
  }
  ADD_FAILURE() << "no mapping holds " << direccion;
  return false;
}

TEST(MemoriaGrande, BloquesEnterosAlineadosYAconsejadosSoloEnPaginasEnteras) {
  const bool hay_paginas_grandes = std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled");
  for (const std::size_t bytes : {mib, 2 * mib, 2 * mib + 1, 5 * mib + 4095}) {
    SCOPED_TRACE(bytes);
    auto* p = static_cast<unsigned char*>(pedir_memoria_grande(bytes));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (2 * mib), 0u);
    std::memset(p, 0xAB, bytes);  // every byte is there to write
    EXPECT_EQ(p[bytes - 1], 0xAB);
    if (hay_paginas_grandes) {
      EXPECT_EQ(con_consejo(p), bytes >= 2 * mib);
      EXPECT_FALSE(con_consejo(p + bytes - 1) && bytes % (2 * mib) != 0) << "a partly used large page";
    }
    devolver_memoria_grande(p, bytes);
  }
}

// A list that grows from the ordinary heap into blocks of its own keeps every element.
TEST(MemoriaGrande, UnaListaQueCreceConservaLoQueTiene) {
  std::vector<std::uint64_t, AsignadorGrande<std::uint64_t>> v;
  for (std::uint64_t i = 0; i < 3 * mib / sizeof(std::uint64_t); ++i) v.push_back(i * 3);
  for (std::uint64_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], i * 3);
  v.resize(10);
  v.shrink_to_fit();  // back to the heap
  EXPECT_EQ(v.back(), 27u);
}

}  // namespace
}  // namespace tarvelo
