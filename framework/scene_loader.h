#pragma once
// The loading scene's loader: loads the scene "Game" in the background while a bar and the text
// "loading  {0}%" climb frame by frame, and lets the game scene in once the bar shows 100.

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

namespace MyGame {

class SceneLoader : public engine::ScriptBehaviour {
  public:
    engine::Ref<engine::RectTransform> m_Slider;  // the bar; its width follows the percentage
    engine::Ref<engine::Text> m_Loading;          // "loading  {0}%"

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Start() override;

  private:
    void SetProgress(int percent);
    // The loading routine, not yet run; the engine runs it one step per frame.
    engine::Routine LoadScene(std::string sceneName);

    std::shared_ptr<engine::AsyncOperation> m_AsyncOperation;
    float m_SliderWidth = 0.0f;
    float m_SliderHeight = 0.0f;
};

}  // namespace MyGame
