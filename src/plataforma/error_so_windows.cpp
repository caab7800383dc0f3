#include "plataforma/error_so.hpp"

#include <windows.h>

#include <fmt/format.h>

#include "texto/unicode.hpp"

namespace tarvelo {

std::string texto_error_so(int codigo) {
  wchar_t* mensaje = nullptr;
  const DWORD largo = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(codigo), 0, reinterpret_cast<wchar_t*>(&mensaje), 0, nullptr);
  std::wstring texto = largo > 0 && mensaje != nullptr ? std::wstring(mensaje, largo) : L"Unknown error";
  if (mensaje != nullptr) LocalFree(mensaje);
  // The system ends its messages with a line end, which would break the line it is shown in.
  while (!texto.empty() && (texto.back() == L'\n' || texto.back() == L'\r')) texto.pop_back();
  return fmt::format("{} (os error {})", utf8_de_utf16(texto), codigo);
}

int ultimo_error_so() { return static_cast<int>(GetLastError()); }

}  // namespace tarvelo
