// The cost of a frame with 1,000 running tweens: moves, scales and value tweens on their own
// objects, looping so that they keep running. Compare with the empty frame of the same world.
#include "tween/runner.h"
#include "tween/shortcuts.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The benchmark names and the "tweens" counter refer to this number, so changing it means renaming
// them too.
constexpr int kTweens = 1000;

// One engine with kTweens objects in it. The engine is declared first, so it is already
// constructed when the constructor body creates objects.
struct World {
    engine::Engine engine;
    // One slot for each i with i % 4 == 3: 250 of the 1000.
    std::vector<float> values = std::vector<float>(kTweens / 4);

    explicit World(bool withTweens) {
        for (int i = 0; i < kTweens; ++i) {
            engine::Transform& t = engine::GameObject::Create("item").transform();
            // The object is created either way, so both kinds of world hold the same number of
            // objects and differ only in their tweens.
            if (!withTweens) {
                continue;
            }
            auto f = static_cast<float>(i);
            switch (i % 4) {
                case 0:
                    tween::Move(t, {f, 1, 0}, 1.0f).SetLoops(-1);
                    break;
                case 1:
                    tween::Scale(t, 1.5f, 0.7f).SetEase(tween::Ease::OutBack).SetLoops(-1);
                    break;
                case 2:
                    tween::RotateZ(t, 360, 2.0f).SetEase(tween::Ease::Linear).SetLoops(-1);
                    break;
                default: {
                    // Here i runs 3, 7, ... 999, so i / 4 gives each tween its own slot, 0 to 249.
                    float& v = values[static_cast<std::size_t>(i / 4)];
                    // Both lambdas keep a reference into values, so the vector must not be resized
                    // from here on.
                    tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
                        .SetLoops(-1);
                }
            }
        }
    }
};

void BM_FrameWith1000Tweens(benchmark::State& state) {
    // Built before the loop, so the setup is not timed.
    World world(true);
    for (auto _ : state) {
        world.engine.Frame(1.0 / 60.0);
    }
    // Read after the timed loop, so the report shows how many tweens are still active at the end.
    state.counters["tweens"] = static_cast<double>(tween::TweenRunner::Current().activeCount());
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutTweens(benchmark::State& state) {
    World world(false);
    for (auto _ : state) {
        world.engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// The tween stage alone.
void BM_TweenUpdate1000(benchmark::State& state) {
    World world(true);
    tween::TweenRunner& runner = tween::TweenRunner::Current();
    for (auto _ : state) {
        // Calls the runner directly instead of through Engine::Frame, which leaves the rest of the
        // frame out of the measurement.
        runner.Update(1.0 / 60.0, 1.0 / 60.0);
    }
}
BENCHMARK(BM_TweenUpdate1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
