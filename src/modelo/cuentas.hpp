#pragma once
// Accounts: the rules that add, change and delete them, and what every screen asks about them.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/libro.hpp"
#include "base/resultado.hpp"
#include "base/tipos.hpp"

namespace tarvelo {

// A card holds no money of its own; every rule that moves money refuses it with this.
inline constexpr char mensaje_tarjeta[] = "Con una tarjeta de crédito no se puede hacer eso: elegí otra cuenta";
inline constexpr char mensaje_cuenta_no_existe[] = "Esa cuenta ya no existe";

// The account with that identifier, or null.
const Cuenta* buscar_cuenta(const Libro& libro, Id cuenta);

// The book's accounts by identifier, built in one pass, for whatever looks up many of them:
// `buscar_cuenta` reads every account each time. Where two accounts share an identifier
// (only an edited file has that), the first one stands for both, as `buscar_cuenta` finds
// it. It points into the book, and holds only while the book's accounts stay as they were.
class IndiceDeCuentas {
 public:
  static constexpr std::uint32_t ninguna = std::numeric_limits<std::uint32_t>::max();

  explicit IndiceDeCuentas(const Registros<Cuenta>& cuentas);

  // The account's place in the book's list, or `ninguna`.
  std::uint32_t posicion(Id cuenta) const;
  // The account with that identifier, or null.
  const Cuenta* cuenta(Id cuenta) const;

 private:
  struct Celda {
    Id id;
    std::uint32_t posicion;
  };
  std::size_t celda_de(Id cuenta) const;

  const Registros<Cuenta>* cuentas_;
  // Open addressing in a table at least twice as large as the accounts: a pass over the
  // movements asks once per movement.
  std::vector<Celda> celdas_;
  std::size_t mascara_ = 0;
};

// Whether the book holds `cuenta` and it is a credit card.
bool es_tarjeta(const Libro& libro, Id cuenta);

// The default account: the first, in book order, that is not a card; 0 when there is none.
Id cuenta_por_defecto(const Libro& libro);
// The account a chooser stands on: `elegida` when the book holds it and it is no card, else
// the default account.
Id cuenta_elegida(const Libro& libro, std::optional<Id> elegida);

// The account exists and is no card: it can receive, send, count or pay money.
Resultado<Nada> validar_cuenta_con_plata(const Libro& libro, Id cuenta);

// The name is trimmed; no other account of the owner (but `excepto`) may share it, ignoring case.
Resultado<Nada> validar_nombre_cuenta(const Libro& libro, std::string_view nombre, Persona dueno,
                                      std::optional<Id> excepto);

Resultado<Id> agregar_cuenta(Libro& libro, std::string_view nombre, TipoCuenta tipo, Persona dueno);
Resultado<Nada> cambiar_cuenta(Libro& libro, Id cuenta, std::string_view nombre, TipoCuenta tipo, Persona dueno);
// A missing account is no refusal: there is nothing left to delete.
Resultado<Nada> borrar_cuenta(Libro& libro, Id cuenta);

// Some record refers to the account.
bool tiene_movimientos(const Libro& libro, Id cuenta);
// Money ever came in: an income, an adjustment, a debt's borrowed money or a transfer in.
bool recibio_plata(const Libro& libro, Id cuenta);
// The same but for transfers in: money the account had of its own, not moved from another one.
bool tuvo_plata_propia(const Libro& libro, Id cuenta);
// Defined for every identifier; a card's is minus what was charged to it.
Monto saldo_cuenta(const Libro& libro, Id cuenta);

// One account's figures: what `saldo_cuenta` and `recibio_plata` say of it.
struct SaldoDeCuenta {
  Monto saldo = 0;
  bool recibio = false;
  friend bool operator==(const SaldoDeCuenta&, const SaldoDeCuenta&) = default;
};
// Every account's figures in one pass over the book, in the order of `libro.cuentas`;
// a screen that shows several accounts asks this once rather than each account's balance.
std::vector<SaldoDeCuenta> saldos_de_cuentas(const Libro& libro);

bool tiene_plata_anotada(const Libro& libro, Persona persona);
// The sum of the balances of the person's non-card accounts that ever received money, or
// none when `tiene_plata_anotada` is false: both answers from one pass.
std::optional<Monto> plata_anotada(const Libro& libro, Persona persona);
// The same from `saldos_de_cuentas(libro)`, for a screen that shows both people.
std::optional<Monto> plata_anotada(const Libro& libro, Persona persona, const std::vector<SaldoDeCuenta>& saldos);
// The name, with the owner's added when another account shares it; "?" for no account.
// It reads every account: to show many names, build a `NombresDeCuentas` once.
std::string nombre_para_mostrar(const Libro& libro, Id cuenta);

// Every account's shown name, worked out in one pass over the accounts, for screens and
// lists that name many: asking `nombre_para_mostrar` for each would read every account
// each time. It points into the book, and holds only while the book's accounts stay as
// they were.
class NombresDeCuentas {
 public:
  explicit NombresDeCuentas(const Libro& libro);

  // What `nombre_para_mostrar` gives for that identifier.
  const std::string& nombre(Id cuenta) const;
  // The account with that identifier (the first, as `buscar_cuenta` finds it), or null.
  const Cuenta* cuenta(Id cuenta) const { return indice_.cuenta(cuenta); }

 private:
  IndiceDeCuentas indice_;
  std::vector<std::string> nombres_;  // by the account's place in the book
};

}  // namespace tarvelo
