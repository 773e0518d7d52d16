// How long the planner takes for the largest game, from the start and from a scrambled position.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "puzzle/PuzzleState.h"

namespace {

constexpr int32_t kDisks = 12;

PuzzleState StartState() {
  PuzzleState state;
  state.Reset(kDisks);
  return state;
}

// A fixed legal position with disks on all three pegs: size s stands on peg (5 * s) % 3.
PuzzleState ScrambledState() {
  PuzzleState state;
  state.Reset(kDisks);
  for (auto& peg : state.Pegs) peg.assign(kDisks, 0);
  std::array<int32_t, kPegCount> height{};
  for (int32_t size = kDisks; size >= 1; --size) {
    const int32_t peg = (5 * size) % kPegCount;
    state.Pegs[peg][height[peg]++] = size;
  }
  return state;
}

void Solve(benchmark::State& run, PuzzleState state) {
  PegMoveQueue queue;
  for (auto _ : run) {
    state.Solve(queue);
    benchmark::DoNotOptimize(queue.size());
  }
  run.counters["moves"] = static_cast<double>(queue.size());
}

void BM_SolveFromStart(benchmark::State& run) { Solve(run, StartState()); }
void BM_SolveFromScrambled(benchmark::State& run) { Solve(run, ScrambledState()); }

}  // namespace

BENCHMARK(BM_SolveFromStart);
BENCHMARK(BM_SolveFromScrambled);
