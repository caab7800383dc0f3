#pragma once
// A failure of the data layer: its own message and the chain of causes beneath it,
// down to the operating system's error. Shown outermost first, each cause after ": ".

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plataforma/error_so.hpp"

namespace tarvelo {

struct ErrorDatos {
  std::vector<std::string> cadena;  // outermost first

  ErrorDatos() = default;
  explicit ErrorDatos(std::string mensaje) { cadena.push_back(std::move(mensaje)); }

  // Puts a new outermost message in front of this error.
  ErrorDatos envuelto(std::string mensaje) && {
    cadena.insert(cadena.begin(), std::move(mensaje));
    return std::move(*this);
  }

  std::string texto() const {
    std::string t;
    for (const auto& c : cadena) {
      if (!t.empty()) t += ": ";
      t += c;
    }
    return t;
  }
};

// An error that is the operating system's alone: its message and " (os error N)".
inline ErrorDatos error_del_sistema(int codigo) { return ErrorDatos(texto_error_so(codigo)); }

// The value of a data-layer operation, or its error.
template <class T>
class ResultadoDatos {
 public:
  ResultadoDatos(T valor) : v_(std::in_place_index<0>, std::move(valor)) {}
  ResultadoDatos(ErrorDatos e) : v_(std::in_place_index<1>, std::move(e)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& valor() & { return std::get<0>(v_); }
  const T& valor() const& { return std::get<0>(v_); }
  T&& valor() && { return std::get<0>(std::move(v_)); }
  const ErrorDatos& error() const& { return std::get<1>(v_); }
  ErrorDatos&& error() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, ErrorDatos> v_;
};

}  // namespace tarvelo
