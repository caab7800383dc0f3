#pragma once
// Work that the start runs beside Qt's own start-up, on a thread when the system gives one.

#include <functional>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

namespace tarvelo {

// Starts a thread for a task; throws std::system_error when the system gives none (a low
// `ulimit -u` or `ulimit -v`). Tests put one that always throws.
using Lanzador = std::function<std::thread(std::function<void()>)>;
inline std::thread lanzar_hilo(std::function<void()> tarea) { return std::thread(std::move(tarea)); }

// A result worked out on a thread of its own while the caller goes on; when no thread can be
// had, worked out on the caller's thread when it is asked for.
template <class T>
class EnParalelo {
 public:
  EnParalelo(std::function<T()> trabajo, const Lanzador& lanzar) : tarea_(std::move(trabajo)), futuro_(tarea_.get_future()) {
    try {
      hilo_ = lanzar([this] { tarea_(); });
    } catch (const std::system_error&) {
      // No thread: `obtener` does the work.
    }
  }
  EnParalelo(const EnParalelo&) = delete;
  EnParalelo& operator=(const EnParalelo&) = delete;
  ~EnParalelo() {
    if (hilo_.joinable()) hilo_.join();
  }

  T obtener() {
    if (!hilo_.joinable()) tarea_();
    return futuro_.get();
  }

 private:
  std::packaged_task<T()> tarea_;
  std::future<T> futuro_;
  std::thread hilo_;
};

}  // namespace tarvelo
