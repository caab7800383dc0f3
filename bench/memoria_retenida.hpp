#pragma once
// Freed memory stays with the process, for every book size alike: otherwise whether an
// iteration pays the system's page faults again depends on glibc's thresholds (a 15 MB text
// is kept, a 75 MB one handed back each time). A fresh process's opening, faults included,
// is what `tarvelo_libro_grande saldos` measures.

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarvelo {

inline void retener_memoria_liberada() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

}  // namespace tarvelo

// BENCHMARK_MAIN with the memory kept.
#define TARVELO_BENCHMARK_MAIN()                                          \
  int main(int argc, char** argv) {                                       \
    tarvelo::retener_memoria_liberada();                                  \
    benchmark::Initialize(&argc, argv);                                   \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;     \
    benchmark::RunSpecifiedBenchmarks();                                  \
    benchmark::Shutdown();                                                \
    return 0;                                                             \
  }
