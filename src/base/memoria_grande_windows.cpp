#include "base/memoria_grande.hpp"

#include <windows.h>

#include <new>

namespace tarvelo {

// Plain pages: large pages need a privilege ("Lock pages in memory") that users do not have.
void* pedir_memoria_grande(std::size_t bytes) {
  void* p = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void devolver_memoria_grande(void* bloque, std::size_t) noexcept { VirtualFree(bloque, 0, MEM_RELEASE); }

}  // namespace tarvelo
