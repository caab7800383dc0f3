#pragma once
// The debt cards for a `ListaDeFilas`. Every card's height follows from its debt's shape
// (installments line or not, number of payments), so the list knows where each card goes
// without building or even wording it; the card that holds the payment form is always built.

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/deudas/deudas_logica.hpp"
#include "ui/piezas/lista.hpp"

namespace tarvelo {

class TarveloApp;
class FichaDeDeuda;

class FilasDeDeudas : public FilasDeLista {
 public:
  // `form_pago` is the page's one payment form, put into the card of `pagando`; `lista`
  // styles the sample cards that the heights are measured on.
  FilasDeDeudas(TarveloApp& app, QWidget* lista, QWidget* form_pago);
  // The debts of the book to list, in list order.
  void poner(const std::vector<const Deuda*>& deudas);

  std::size_t cuantas() const override { return deudas_.size(); }
  std::uint64_t clave(std::size_t i) const override { return deudas_[i].id; }
  int alto(std::size_t i, int ancho) override;
  QWidget* construir(std::size_t i) override;
  bool igual(std::size_t i, QWidget* fila) override;
  QString nombre(std::size_t i) const override;
  bool contiene(std::size_t i, const QString& id) const override;
  bool siempre(std::size_t i) const override;
  void soltando(QWidget* fila) override;

 private:
  struct Entrada {
    std::size_t indice = 0;  // in the book's debts when listed
    Id id = 0;
    bool con_cuotas = false;
    bool saldada = false;
    std::size_t pagos = 0;
  };
  struct Medidas {
    int base_sin_cuotas = 0;
    int base_con_cuotas = 0;
    int fila = 0;        // one payment row's height
    int separacion = 0;  // between the rows of a card
  };

  void medir();
  // The debt of an entry while the book is the one listed; null once it changed.
  const Deuda* deuda_de(std::size_t i) const;
  std::optional<VistaDeDeuda> vista(std::size_t i) const;
  bool lleva_form(std::size_t i) const;

  TarveloApp& app_;
  QWidget* lista_;
  QWidget* form_pago_;
  std::optional<Medidas> medidas_;
  std::vector<Entrada> deudas_;
};

}  // namespace tarvelo
