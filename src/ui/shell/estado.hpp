#pragma once
// The root view's plain state: which page is shown, the period of "Resumen" and the status
// line. No Qt here, so that the pages' logic can use these without a widget header.

#include <cstdint>
#include <string>

namespace tarvelo {

enum class Pantalla : std::uint8_t { Anotar, Resumen, Plata, Deudas, Ajustes, AcercaDe };
inline constexpr int cantidad_de_pantallas = 6;

struct Aviso {
  enum class Tipo : std::uint8_t { Info, Error };
  Tipo tipo = Tipo::Info;
  std::string texto;
  friend bool operator==(const Aviso&, const Aviso&) = default;
};

enum class Periodo : std::uint8_t { Semana = 0, Mes = 1 };
inline constexpr std::uint32_t periodo_atras_maximo = 600;

}  // namespace tarvelo
