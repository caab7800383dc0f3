#pragma once
// Checks that a rule refuses with one message and leaves the book as it was.

#include <gtest/gtest.h>

#include <string>

#include "modelo/libro.hpp"

namespace tarvelo {

// Runs `regla` on `libro` (a copy) and compares the outcome with the refusal `mensaje`.
template <class Regla>
::testing::AssertionResult rechaza_sin_cambios(Libro libro, Regla&& regla, const std::string& mensaje) {
  const Libro antes = libro;
  const auto r = regla(libro);
  if (r.ok()) return ::testing::AssertionFailure() << "accepted; expected «" << mensaje << "»";
  if (r.error() != mensaje) {
    return ::testing::AssertionFailure() << "refused with «" << r.error() << "»; expected «" << mensaje << "»";
  }
  if (!(libro == antes)) return ::testing::AssertionFailure() << "refused but changed the book";
  return ::testing::AssertionSuccess();
}

}  // namespace tarvelo
