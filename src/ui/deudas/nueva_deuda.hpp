#pragma once
// The "Nueva deuda" card: whom and why, single payment or installments, the amounts and
// dates of each mode, the installments caption, where the money went and "Anotar deuda".

#include <array>
#include <optional>
#include <vector>

#include <QFrame>
#include <QLabel>

#include "ui/piezas/aislado.hpp"
#include "base/tipos.hpp"
#include "ui/piezas/item_elegir.hpp"

class QHBoxLayout;

namespace tarvelo {

class TarveloApp;
class Pulsable;
class LineaRecortada;
template <class V>
class ChipsVivos;

// "Un solo pago" and "En cuotas", on `en_cuotas`.
std::array<Pulsable*, 2> elegir_forma_de_pago(TarveloApp& app);

class NuevaDeuda : public QFrame {
 public:
  explicit NuevaDeuda(TarveloApp& app);
  // The mode, the choosers and everything that follows the book.
  void mostrar();
  // What follows typing: the installments caption.
  void mostrar_texto();

 private:
  QWidget* armar_modo();
  QWidget* armar_campos();
  QWidget* armar_pie();
  void chips_entro_a();

  TarveloApp& app_;
  Pulsable* un_solo_pago_;
  Pulsable* en_cuotas_;
  QWidget* cuotas_;
  QWidget* cuota_actual_;
  QLabel* etiqueta_monto_;
  QLabel* etiqueta_vence_;
  Aislado* previa_;
  Aislado* leyenda_cuotas_;
  QLabel* texto_cuotas_;
  QWidget* entra_;
  ChipsVivos<std::optional<Id>>* chips_;
};

}  // namespace tarvelo
