// The program's start as `main` does it, until the window's first paint: prints the wall
// clock then (seconds since the epoch) and ends. `bench/arranque.sh` subtracts the moment
// it started the process, so the figure runs from process start to the first paint.

#include <cstdio>

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include "ui/shell/ventana.hpp"

namespace {

// Waits for the window's first paint; once it has been drawn, reports and quits.
class PrimerPintado : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !visto_) {
      visto_ = true;
      QTimer::singleShot(0, [] {
        std::printf("%.6f\n", static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  bool visto_ = false;
};

}  // namespace

int main(int, char**) {
  PrimerPintado primero;
  return tarvelo::correr_programa([&](QWidget& ventana) { ventana.installEventFilter(&primero); });
}
