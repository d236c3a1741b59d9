// The engine's own per-frame overhead: 1,000 objects whose behaviours have an empty Update.
// Reported as time per behaviour per frame (the "per_behaviour" counter).
#include "engine/core/engine.h"

#include <benchmark/benchmark.h>

namespace {

class Empty : public engine::ScriptBehaviour {
  protected:
    void Update() override {}
};

void BM_FrameWithEmptyBehaviours(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Engine engine;
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("Object").AddComponent<Empty>();
    }
    engine.Frame(1.0 / 60.0);  // runs the Starts
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
    }
    // Seconds per behaviour per frame (printed with an SI prefix: "6n" is 6 ns).
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with no behaviours at all: the fixed cost of a frame.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
