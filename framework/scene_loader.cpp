/*
 * Drives a loading bar from a background scene load. Start records the bar's full size and starts
 * the LoadScene routine, which follows the load's progress up to 0.9, then runs the bar to 100 and
 * only then allows activation. SetProgress updates the bar, text and trace together.
 */
#include "framework/scene_loader.h"

#include "engine/core/trace.h"
#include "framework/text_format.h"

#include <algorithm>

namespace MyGame {

void SceneLoader::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    engine::Field(visitor, "m_Slider", m_Slider);
    engine::Field(visitor, "m_Loading", m_Loading);
}

void SceneLoader::Start() {
    // The full size must be read before SetProgress(0) shrinks the bar to zero width.
    engine::Vec2 size = m_Slider->size();
    m_SliderWidth = size.x;
    m_SliderHeight = size.y;
    SetProgress(0);
    StartRoutine(LoadScene("Game"));
}

void SceneLoader::SetProgress(int percent) {
    m_Slider->SetSize({m_SliderWidth * static_cast<float>(percent) / 100.0f, m_SliderHeight});
    m_Loading->text = GameFramework::FrameworkUtility::TextFormat::Format("loading  {0}%", percent);
    engine::Trace::Emit("loading", {{"percent", percent}});
}

// The name is taken by value because the routine runs after the caller's temporary string is gone.
engine::Routine SceneLoader::LoadScene(std::string sceneName) {
    m_AsyncOperation = engine::SceneManager::LoadSceneAsync(sceneName);
    m_AsyncOperation->allowSceneActivation = false;
    int nDisPlayProgress = 0;
    int progress = 0;
    while (m_AsyncOperation->progress() < 0.9f) {
        progress = static_cast<int>(m_AsyncOperation->progress() * 100.0f);
        while (nDisPlayProgress < progress) {
            ++nDisPlayProgress;
            SetProgress(nDisPlayProgress);
            co_await engine::EndOfFrame{};
        }
        // Gives up control even when the bar has already caught up, as otherwise this loop would
        // spin within one frame.
        co_await engine::NextFrame{};
    }
    progress = 100;
    while (nDisPlayProgress < progress) {
        // The clamp matters for odd starts: 99 goes to 100, not 101.
        nDisPlayProgress = std::min(nDisPlayProgress + 2, progress);
        SetProgress(nDisPlayProgress);
        co_await engine::EndOfFrame{};
    }
    m_AsyncOperation->allowSceneActivation = true;
}

}  // namespace MyGame
