#pragma once
// What the benches share: a main that fails the run (exit 1) when a bench found what it
// measures missing (its content, its zombies), so that an empty run never passes as a fast one.
#include <benchmark/benchmark.h>

namespace bench {

// Set by a bench beside its SkipWithError.
inline bool failed = false;

inline int Main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return failed ? 1 : 0;
}

}  // namespace bench
