#pragma once
// The operating system's error text, as the user sees it.

#include <string>

namespace tarvelo {

// The system's message for `codigo` (an errno value) followed by " (os error N)",
// for example "No such file or directory (os error 2)".
std::string texto_error_so(int codigo);

// A failed system call, by its errno value.
struct ErrorSo {
  int codigo;
  std::string texto() const { return texto_error_so(codigo); }
};

}  // namespace tarvelo
