#pragma once
// The background behind the play field: the selected background skin, following every change.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

#include <memory>

namespace MyGame {

class BackgroundCtrl : public engine::ScriptBehaviour {
  protected:
    void Awake() override;
    void Start() override;

  private:
    void HandleBackgroundChanged(std::shared_ptr<engine::Sprite> sprite);

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
};

}  // namespace MyGame
