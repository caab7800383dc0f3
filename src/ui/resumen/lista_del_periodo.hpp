#pragma once
// The period's purchases, newest first, as rows built only as far down as the page is seen:
// a busy month holds hundreds of purchases and a row is a tree of widgets, so the rows
// below the fold are built when the page is scrolled towards them.

#include <cstddef>

#include <QWidget>

#include "fechas/fechas.hpp"

class QScrollArea;

namespace tarvelo {

class TarveloApp;
class ListaDeGastos;

class ListaDelPeriodo : public QWidget {
  Q_OBJECT

 public:
  // `scroll` is the page's scroll container, whose position says how far the rows must reach.
  ListaDelPeriodo(TarveloApp& app, QScrollArea* scroll, QWidget* padre = nullptr);

  // The purchases from `rango.desde` to `rango.hasta`. Rows that read as before stay,
  // so a refresh keeps the scroll position; returns how many purchases the period has.
  std::size_t mostrar(const Rango& rango);

  std::size_t construidas() const { return construidas_; }

  // The height a row is taken to have before any is built, in pixels.
  static constexpr int alto_estimado = 90;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // How far down the rows must reach, in this widget's coordinates: the visible bottom and
  // `cuartos_de_mas` quarters of a screen.
  int alcance(int cuartos_de_mas) const;
  std::size_t filas_hasta(int y) const;  // rows whose top lies above `y`, built or not
  void construir(std::size_t cuantas);
  void completar(int cuartos_de_mas);

  TarveloApp& app_;
  QScrollArea* scroll_;
  ListaDeGastos* lista_;
  Rango rango_{};
  std::size_t total_ = 0;
  std::size_t construidas_ = 0;
  bool construyendo_ = false;
};

}  // namespace tarvelo
