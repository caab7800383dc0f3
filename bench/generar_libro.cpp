/*
 * Builds a large household book that is identical for the same `escala` and `semilla`, since every
 * random value comes from one generator drawn in a fixed order. `Azar` turns the generator's
 * output into bounded integers, percent chances, amounts, moments and picks from the fixed tables.
 * `eventos` draws a kind and a moment for every record and sorts them by moment. `generar_libro`
 * then creates the records in that order: purchases, card and borrowed debts, loans, incomes,
 * transfers and cash counts. `pagar` runs last, once every debt exists, and adds monthly
 * installment payments up to a fixed total.
 */
#include "generar_libro.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

using namespace std::chrono;

// Every drawn moment falls between these two days, both included, and `pagar` dates no installment
// after `fin`.
constexpr Fecha inicio{year{2016}, January, day{1}};
constexpr Fecha fin{year{2025}, December, day{31}};

// std::mt19937_64's sequence is fixed by the standard; the standard distributions are not,
// so values are drawn with plain modulo and the book is the same with every library.
class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : g_(semilla) {}

  // Result lies in [0, n); `n` must not be zero.
  std::uint64_t menor_que(std::uint64_t n) { return g_() % n; }
  std::int64_t entre(std::int64_t desde, std::int64_t hasta) {
    // Both ends are included: `entre(420, 1439)` draws `menor_que(1020)` and adds 420.
    return desde + static_cast<std::int64_t>(menor_que(static_cast<std::uint64_t>(hasta - desde + 1)));
  }
  // Example: `en(70)` is true when the draw is 0 to 69, so 70 times in 100.
  bool en(unsigned de_cada_cien) { return menor_que(100) < de_cada_cien; }
  template <class T, std::size_t N>
  const T& uno(const std::array<T, N>& v) { return v[menor_que(N)]; }

  // Mostly small amounts, a few large ones: from $1 to about $50.000.
  Monto monto() {
    // Ceilings are in hundredths, as the lowest amount of 100 is $1.
    static constexpr std::array<Monto, 5> techo = {10'000, 100'000, 500'000, 1'500'000, 5'000'000};
    // The weights add up to 100, so one draw of `menor_que(100)` picks a ceiling.
    static constexpr std::array<unsigned, 5> peso = {20, 40, 25, 10, 5};
    // Example: r = 65 passes 20 (r = 45, i = 1), then 40 (r = 5, i = 2), stops below 25, and draws
    // up to 500'000.
    std::uint64_t r = menor_que(100);
    std::size_t i = 0;
    while (r >= peso[i]) r -= peso[i++];
    Monto m = entre(100, techo[i]);
    // Example: 123'456 becomes 123'400; amounts up to 100'000 keep their last digits.
    return m > 100'000 ? m / 100 * 100 : m;  // larger amounts are usually whole
  }

  // A moment between 7:00 and 23:59, whole minutes as typed.
  FechaHora momento(Fecha dia) {
    // Seconds since midnight, from 420 × 60 = 25'200 up to 1439 × 60 = 86'340.
    return FechaHora{dia, static_cast<std::uint32_t>(entre(7 * 60, 24 * 60 - 1) * 60), 0};
  }
  // The + 1 lets `fin` itself be drawn.
  FechaHora momento() { return momento(dias_despues(inicio, static_cast<int>(menor_que(dias_entre(inicio, fin) + 1)))); }

 private:
  std::mt19937_64 g_;
};

constexpr std::array<const char*, 30> detalles = {
    "Súper", "Verdulería", "Carnicería", "Farmacia", "Nafta", "Alquiler", "Expensas", "Luz", "Gas",
    "Internet", "Celular", "Ropa", "Zapatillas", "Regalo de cumpleaños", "Cena afuera", "Helado",
    "Panadería", "Librería", "Peluquería", "Veterinaria", "Colectivo", "Taxi", "Cine", "Ferretería",
    "Almuerzo", "Pañales", "Cuota del club", "Seguro del auto", "Dentista", "Vacaciones en la costa"};
constexpr std::array<const char*, 20> lugares = {
    "Coto", "Carrefour", "Día", "Jumbo", "La Anónima", "Farmacity", "YPF", "Shell", "Mercado Libre",
    "Frávega", "El almacén de la esquina", "Kiosco", "Panadería La Espiga", "Feria del barrio",
    "Edenor", "Metrogas", "Fibertel", "Personal", "", ""};
constexpr std::array<const char*, 8> notas = {
    "Sueldo", "Aguinaldo", "Venta de la bici", "Reintegro", "Trabajo extra", "Regalo", "Intereses", ""};
constexpr std::array<const char*, 5> prestamistas = {"Mamá", "Papá", "Tía Rosa", "Carlos", "Lucía"};
constexpr std::array<const char*, 5> motivos = {
    "Préstamo para el auto", "Arreglo del techo", "Préstamo personal", "Mudanza", "Deuda del colegio"};
constexpr std::array<const char*, 3> bancos = {"Banco Nación", "Banco Galicia", "Tío Carlos"};

// Accounts that hold money, and cards; two names are shared by both partners.
constexpr std::array<Id, 8> con_plata = {1, 2, 3, 4, 5, 6, 10, 11};
// Card ids; they must be the ids that `cuentas()` gives `TipoCuenta::Tarjeta`.
constexpr std::array<Id, 4> tarjetas = {7, 8, 9, 12};

// Ids run 1 to 12 in order, so `cuentas[id - 1]` is the account with that id.
Registros<Cuenta> cuentas() {
  return {
      {1, "Efectivo", TipoCuenta::Efectivo, Persona::Ella},
      {2, "Efectivo", TipoCuenta::Efectivo, Persona::Yo},
      {3, "Banco Nación", TipoCuenta::Banco, Persona::Ella},
      {4, "Banco Galicia", TipoCuenta::Banco, Persona::Yo},
      {5, "Mercado Pago", TipoCuenta::Billetera, Persona::Ella},
      {6, "Mercado Pago", TipoCuenta::Billetera, Persona::Yo},
      {7, "Visa", TipoCuenta::Tarjeta, Persona::Ella},
      {8, "Visa Signature", TipoCuenta::Tarjeta, Persona::Yo},
      {9, "Mastercard", TipoCuenta::Tarjeta, Persona::Yo},
      {10, "Caja de ahorro en dólares", TipoCuenta::Banco, Persona::Ella},
      {11, "Ualá", TipoCuenta::Billetera, Persona::Yo},
      {12, "American Express", TipoCuenta::Tarjeta, Persona::Ella},
  };
}

enum class Clase { Gasto, GastoConTarjeta, GastoConPrestado, Ingreso, Pase, Prestamo, Ajuste };

struct Evento {
  FechaHora cuando;
  Clase clase;
};

// For escala 1 the counts add up to 50,800 events. A stable sort keeps equal moments in the order
// of `cuantos`, so the result does not depend on the library's sort.
std::vector<Evento> eventos(Azar& azar, unsigned escala) {
  const std::pair<Clase, unsigned> cuantos[] = {
      {Clase::Gasto, 38'300}, {Clase::GastoConTarjeta, 1'300}, {Clase::GastoConPrestado, 400},
      {Clase::Ingreso, 6'000}, {Clase::Pase, 4'000},          {Clase::Prestamo, 300},
      {Clase::Ajuste, 500},
  };
  std::vector<Evento> ev;
  for (auto [clase, n] : cuantos)
    for (unsigned i = 0; i < n * escala; ++i) ev.push_back({azar.momento(), clase});
  std::ranges::stable_sort(ev, {}, &Evento::cuando);
  return ev;
}

Deuda deuda(Libro& l, FechaHora cuando, std::string acreedor, std::string motivo, Monto monto,
            std::uint32_t cuotas) {
  Deuda d;
  // The id is taken when the debt is built, after any purchase id the caller has already taken.
  d.id = nuevo_id(l);
  d.fecha = cuando;
  d.acreedor = std::move(acreedor);
  d.motivo = std::move(motivo);
  d.monto = monto;
  d.vence = dias_despues(cuando.fecha, 30);
  d.cuotas = cuotas;
  return d;
}

// Each debt paid one installment a month until it is paid off or the ten years end;
// then payments are dropped at random until `total` remain, so many debts stay open.
void pagar(Libro& l, Azar& azar, std::size_t total) {
  std::vector<std::size_t> cuantos(l.deudas.size());
  std::size_t suma = 0;
  for (std::size_t i = 0; i < l.deudas.size(); ++i) {
    const Deuda& d = l.deudas[i];
    // Counts the installments dated up to `fin`. Example: a debt of 2025-11-15 in 6 installments
    // gets one, because 30 days later is 2025-12-15 and 60 days later is past `fin`.
    for (std::uint32_t k = 1; k <= d.cuotas && dias_despues(d.fecha.fecha, 30 * static_cast<int>(k)) <= fin; ++k)
      ++cuantos[i];
    suma += cuantos[i];
  }
  // With assertions off and too few installments possible, the loop below does nothing and fewer
  // than `total` payments are made.
  assert(suma >= total);
  // A draw that lands on a debt with no payments left is simply repeated. The loop ends because
  // `suma > total` means some count is still positive.
  while (suma > total) {
    std::size_t i = azar.menor_que(cuantos.size());
    if (cuantos[i] > 0) --cuantos[i], --suma;
  }
  for (std::size_t i = 0; i < l.deudas.size(); ++i) {
    Deuda& d = l.deudas[i];
    // `cuotas` is at least 1 for every kind of debt drawn here. The last installment takes the
    // remainder: 1000 in 3 gives 333, 333 and 334.
    const Monto cuota = d.monto / d.cuotas;
    for (std::size_t k = 1; k <= cuantos[i]; ++k)
      d.pagos.push_back(Pago{nuevo_id(l), azar.momento(dias_despues(d.fecha.fecha, 30 * static_cast<int>(k))),
                             k == d.cuotas ? d.monto - cuota * (d.cuotas - 1) : cuota, azar.uno(con_plata)});
  }
}

}  // namespace

Libro generar_libro(unsigned escala, std::uint64_t semilla) {
  Azar azar(semilla);
  Libro l = libro_nuevo();
  l.nombre_ella = "Lucía";
  l.nombre_yo = "Martín";
  l.cuentas = cuentas();
  // `ultimo_id` is set to the last account's id, 12, before `nuevo_id` is called for any record.
  l.ultimo_id = l.cuentas.back().id;

  for (const Evento& e : eventos(azar, escala)) {
    switch (e.clase) {
      case Clase::Gasto: {
        Gasto g{nuevo_id(l), e.cuando, azar.uno(detalles), azar.uno(lugares), {}, 0};
        // About 70% have one part, 19.8% two (30% × 66%) and 10.2% three.
        const unsigned partes = azar.en(70) ? 1 : azar.en(66) ? 2 : 3;
        for (unsigned i = 0; i < partes; ++i) g.salio.push_back({azar.uno(con_plata), azar.monto()});
        l.gastos.push_back(std::move(g));
        break;
      }
      case Clase::GastoConTarjeta: {
        // 12 appears twice, so twelve installments are drawn twice as often.
        static constexpr std::array<std::uint32_t, 6> en_cuotas = {1, 3, 6, 12, 12, 18};
        Gasto g{nuevo_id(l), e.cuando, azar.uno(detalles), azar.uno(lugares), {}, 0};
        const Id tarjeta = azar.uno(tarjetas);
        g.salio.push_back({tarjeta, azar.monto() * 4});
        // The card's name becomes the creditor and the purchase's detail the reason.
        Deuda d = deuda(l, e.cuando, l.cuentas[tarjeta - 1].nombre, g.detalle, g.salio[0].monto, azar.uno(en_cuotas));
        d.gasto_id = g.id;
        d.tarjeta = tarjeta;
        l.gastos.push_back(std::move(g));
        l.deudas.push_back(std::move(d));
        break;
      }
      case Clase::GastoConPrestado: {
        // One paid part, plus a borrowed amount of three draws' worth that becomes the debt.
        Gasto g{nuevo_id(l), e.cuando, azar.uno(detalles), azar.uno(lugares), {{azar.uno(con_plata), azar.monto()}},
                azar.monto() * 3};
        Deuda d = deuda(l, e.cuando, azar.uno(prestamistas), g.detalle, g.prestado,
                        static_cast<std::uint32_t>(azar.entre(1, 12)));
        d.gasto_id = g.id;
        l.gastos.push_back(std::move(g));
        l.deudas.push_back(std::move(d));
        break;
      }
      case Clase::Prestamo: {
        // From $10,000 to $5,000,000. `entro_a` is the account the loan's money went into.
        Deuda d = deuda(l, e.cuando, azar.uno(bancos), azar.uno(motivos), azar.entre(1'000'000, 500'000'000),
                        static_cast<std::uint32_t>(azar.entre(6, 36)));
        d.entro_a = azar.uno(con_plata);
        l.deudas.push_back(std::move(d));
        break;
      }
      case Clase::Ingreso: {
        // About 40% salary, 57% other (60% × 95%) and 3% opening balance.
        const TipoIngreso tipo = azar.en(40) ? TipoIngreso::Sueldo : azar.en(95) ? TipoIngreso::Otro
                                                                                 : TipoIngreso::SaldoInicial;
        l.ingresos.push_back(Ingreso{nuevo_id(l), e.cuando, azar.uno(con_plata), tipo, azar.monto() * 20,
                                     azar.uno(notas)});
        break;
      }
      case Clase::Pase: {
        // The destination is drawn again until it differs from the source; with 8 accounts this
        // ends.
        const Id de = azar.uno(con_plata);
        Id a = azar.uno(con_plata);
        while (a == de) a = azar.uno(con_plata);
        l.pases.push_back(Pase{nuevo_id(l), e.cuando, de, a, azar.monto()});
        break;
      }
      case Clase::Ajuste:
        // From −$500 to $200, so counts lower the balance more often than they raise it.
        l.ajustes.push_back(Ajuste{nuevo_id(l), e.cuando, azar.uno(con_plata), azar.entre(-50'000, 20'000)});
        break;
    }
  }
  // 15,000 payments for each unit of `escala`; it must not exceed the installments that fit before
  // `fin`.
  pagar(l, azar, std::size_t{15'000} * escala);
  return l;
}

}  // namespace tarvelo
