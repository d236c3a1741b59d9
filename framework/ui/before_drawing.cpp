/*
 * Keeps at most one render-stage hook per object, with its id in m_Hook, where 0 means not
 * started.
 */
#include "framework/ui/before_drawing.h"

#include <utility>

namespace GameFramework {
namespace {

constexpr int kBeforeTheRenderer = -100;  // the renderer draws at order 0 of the same stage

}  // namespace

void BeforeDrawing::Start(std::function<void()> callback) {
    Stop();
    m_Hook = engine::Engine::Current().AddStageHook(engine::Stage::Render, std::move(callback),
                                                    kBeforeTheRenderer);
}

void BeforeDrawing::Stop() {
    if (m_Hook == 0) {
        return;
    }
    // The engine may already be gone when the destructor gets here; then only the id is cleared.
    if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
        engine->RemoveStageHook(m_Hook);
    }
    m_Hook = 0;
}

}  // namespace GameFramework
