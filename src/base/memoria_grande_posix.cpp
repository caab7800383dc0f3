#include "base/memoria_grande.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace tarvelo {

namespace {

constexpr std::uintptr_t pagina_grande = std::uintptr_t{2} << 20;

std::uintptr_t hacia_abajo(std::uintptr_t x) { return x & ~(pagina_grande - 1); }
std::uintptr_t hacia_arriba(std::uintptr_t x) { return hacia_abajo(x + pagina_grande - 1); }

}  // namespace

void* pedir_memoria_grande(std::size_t bytes) {
  if (bytes > SIZE_MAX - 2 * pagina_grande) throw std::bad_alloc();
  // One large page more than asked, to start the block on a large page's boundary.
  const std::size_t mapeado = bytes + pagina_grande;
  void* p = mmap(nullptr, mapeado, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto desde = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t inicio = hacia_arriba(desde);
  const std::uintptr_t fin = desde + mapeado;
  const std::uintptr_t usado = (inicio + bytes + 4095) & ~std::uintptr_t{4095};
  if (inicio > desde) munmap(p, inicio - desde);
  if (fin > usado) munmap(reinterpret_cast<void*>(usado), fin - usado);
  // Only whole large pages: a partly used one would count two megabytes where a few pages
  // were touched. Without large pages the advice is ignored and the memory is ordinary.
  const std::uintptr_t enteras = hacia_abajo(bytes);
  if (enteras > 0) madvise(reinterpret_cast<void*>(inicio), enteras, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(inicio);
}

void devolver_memoria_grande(void* bloque, std::size_t bytes) noexcept { munmap(bloque, bytes); }

}  // namespace tarvelo
