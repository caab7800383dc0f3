#pragma once
// Large, realistic books for the benchmarks, always the same for the same arguments.

#include <cstdint>

#include "modelo/libro.hpp"

namespace tarvelo {

// Ten years (2016 to 2025) of a busy household: 12 accounts (4 of them cards), and for
// `escala` 1 some 40,000 purchases of 1 to 3 parts, 6,000 incomes, 4,000 transfers,
// 2,000 debts (card purchases in installments, borrowed money, loans) with 15,000
// payments, and 500 cash counts. `escala` n has n times every kind of record over the
// same ten years and the same accounts.
Libro generar_libro(unsigned escala, std::uint64_t semilla = 20251216);

}  // namespace tarvelo
