#pragma once
// The operating system's error text, as the user sees it.

#include <string>

namespace tarvelo {

// The system's message for `codigo` followed by " (os error N)": an errno value on Linux
// ("No such file or directory (os error 2)"), a GetLastError code on Windows ("The system
// cannot find the file specified. (os error 2)").
std::string texto_error_so(int codigo);

// The code of the last failed system call of this thread: errno, or GetLastError.
int ultimo_error_so();

// A failed system call, by its code.
struct ErrorSo {
  int codigo;
  std::string texto() const { return texto_error_so(codigo); }
};

}  // namespace tarvelo
