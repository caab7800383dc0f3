#pragma once
// What a rule or a reader gives back: its value, or one Spanish message for the user.

#include <string>
#include <utility>
#include <variant>

namespace tarvelo {

struct Rechazo {
  std::string mensaje;
};

template <class T>
class Resultado {
 public:
  Resultado(T valor) : v_(std::in_place_index<0>, std::move(valor)) {}
  Resultado(Rechazo r) : v_(std::in_place_index<1>, std::move(r)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  const T& valor() const& { return std::get<0>(v_); }
  T& valor() & { return std::get<0>(v_); }
  T&& valor() && { return std::get<0>(std::move(v_)); }
  const T& operator*() const& { return valor(); }
  const T* operator->() const { return &valor(); }

  const std::string& error() const { return std::get<1>(v_).mensaje; }

 private:
  std::variant<T, Rechazo> v_;
};

struct Nada {
  friend bool operator==(Nada, Nada) = default;
};

}  // namespace tarvelo
