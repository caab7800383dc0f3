#pragma once
// Debts: recording one by hand, paying towards it, deleting it, and the figures every screen shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fechas/fechas.hpp"
#include "modelo/libro.hpp"
#include "base/resultado.hpp"

namespace tarvelo {

// The largest number of installments a debt may have.
inline constexpr std::uint32_t cuotas_maximas = 99;
// "Las cuotas van de 1 a 99": a number of installments outside 1 to `cuotas_maximas`.
std::string mensaje_cuotas_fuera_de_rango();
// "La cuota en la que vas tiene que ser de 1 a 12": the installment under way outside 1 to `cuotas`.
std::string mensaje_cuota_actual_fuera_de_rango(std::uint32_t cuotas);
// A number of installments typed that does not read as a number.
inline constexpr char mensaje_cuotas_no_entendidas[] = "Escribí cuántas cuotas son, en números";

// Rules: the book changes only when the result is not a refusal.
Resultado<Nada> registrar_deuda(Libro& libro, FechaHora fecha, std::string_view acreedor,
                                std::string_view motivo, Monto monto, std::optional<Fecha> vence,
                                std::optional<Id> entro_a, std::uint32_t cuotas,
                                std::uint32_t cuotas_previas);
Resultado<Nada> registrar_pago(Libro& libro, Id deuda, FechaHora fecha, Monto monto, Id de);
// A debt that no longer exists is a success.
Resultado<Nada> borrar_deuda(Libro& libro, Id deuda);

// Figures of one debt. They give a result for every stored debt, also for values
// the rules never make (amounts of 0 or less, payments beyond the amount, 0 installments).
// The debt with that identifier (the first, when a stored book repeats it), or null.
const Deuda* buscar_deuda(const Libro& libro, Id deuda);

Monto pagado(const Deuda& d);
Monto valor_cuota(const Deuda& d);
Monto pendiente(const Deuda& d);
bool esta_saldada(const Deuda& d);
// The debts still owing something (`pendiente` above 0), in book order: those the page lists
// as pending and the sidebar's badge counts.
std::vector<const Deuda*> deudas_pendientes(const Registros<Deuda>& deudas);
std::uint32_t cuotas_cubiertas(const Deuda& d);
std::uint32_t cuota_actual(const Deuda& d);
Monto a_pagar_ahora(const Deuda& d);
std::optional<Fecha> proximo_vencimiento(const Deuda& d);
std::optional<Urgencia> urgencia_de_deuda(const Deuda& d, Fecha hoy);

}  // namespace tarvelo
