#pragma once
// A column of debt cards that builds only the cards near the part of the page on screen.
// Every card's height follows from its debt's shape (installments line or not, number of
// payments), so the column knows where each card goes without building or even wording
// it; built cards whose reading has not changed are kept across refreshes.

#include <cstddef>
#include <optional>
#include <vector>

#include <QWidget>

#include "ui/deudas/deudas_logica.hpp"

class QScrollArea;

namespace tarvelo {

class TarveloApp;
class TarjetaDeDeuda;

class ListaDeDeudas : public QWidget {
 public:
  // `form_pago` is the page's one payment form, put into the card of `pagando`.
  ListaDeDeudas(TarveloApp& app, QWidget* form_pago);

  // The debts of the book to list, in list order.
  void mostrar(const std::vector<const Deuda*>& deudas);
  // Ahead of the first showing, while the window is idle: measures the cards' parts and
  // builds and styles the cards of the first `alto_vista` pixels.
  void preparar(int alto_vista);
  // How many cards exist as widgets (the benchmark reports it).
  int construidas() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Entrada {
    std::size_t indice = 0;  // in the book's debts when listed
    Id id = 0;
    bool con_cuotas = false;
    bool saldada = false;
    std::size_t pagos = 0;
    int y = 0;
    int alto = 0;
    TarjetaDeDeuda* tarjeta = nullptr;
  };
  struct Medidas {
    int base_sin_cuotas = 0;
    int base_con_cuotas = 0;
    int fila = 0;        // one payment row's height
    int separacion = 0;  // between the rows of a card
  };

  void medir();
  int alto_estimado(const Entrada& e) const;
  void recalcular_posiciones();
  void acomodar();
  void soltar(Entrada& e);
  // Builds the card of `e` in place; false when its debt is no longer in the book.
  bool construir(Entrada& e, std::optional<NombresDeCuentas>& nombres);
  bool con_form(const Entrada& e) const;
  // The debt of an entry while the book is the one listed; null once it changed.
  const Deuda* deuda_de(const Entrada& e) const;

  TarveloApp& app_;
  QWidget* form_pago_;
  QScrollArea* area_ = nullptr;  // an ancestor: it outlives the list
  std::optional<Medidas> medidas_;
  std::vector<Entrada> entradas_;
  std::optional<std::size_t> con_form_;  // the entry that holds the payment form
  int alto_total_ = -1;
  bool acomodando_ = false;
};

}  // namespace tarvelo
