#pragma once
// Memory for the few blocks of megabytes that opening a book fills (its text, its tree, its
// list of purchases), on the system's large pages where it has them: touching fifteen megabytes of ordinary pages
// costs thousands of page faults, which on some machines take longer than parsing them. On
// Windows the blocks are VirtualAlloc's plain pages.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace tarvelo {

// From this size a block is mapped on its own; smaller ones come from the ordinary heap.
inline constexpr std::size_t umbral_memoria_grande = std::size_t{1} << 20;

// A block of at least `bytes`, not initialised; throws std::bad_alloc.
void* pedir_memoria_grande(std::size_t bytes);
// Gives back a block from `pedir_memoria_grande` of the same `bytes`.
void devolver_memoria_grande(void* bloque, std::size_t bytes) noexcept;

template <class T>
struct AsignadorGrande {
  using value_type = T;
  AsignadorGrande() = default;
  template <class U>
  AsignadorGrande(const AsignadorGrande<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    if (n * sizeof(T) < umbral_memoria_grande) return std::allocator<T>{}.allocate(n);
    return static_cast<T*>(pedir_memoria_grande(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < umbral_memoria_grande) return std::allocator<T>{}.deallocate(p, n);
    devolver_memoria_grande(p, n * sizeof(T));
  }
  template <class U>
  bool operator==(const AsignadorGrande<U>&) const noexcept { return true; }
};

// A whole file's text.
using TextoGrande = std::basic_string<char, std::char_traits<char>, AsignadorGrande<char>>;

}  // namespace tarvelo
