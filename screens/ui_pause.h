#pragma once
// The pause screen (template "UIPause") of the pause state, which opens it on entry and closes it
// on exit. It holds the music and sound switches and the three ways out: home, play the level
// again from its start, and resume. It scales in and raises no mask.
//
// The switch sprites are set from the saved switches at every show and after each switch (the
// sound switch flips the music as well, and the settings screen changes the same switches).

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_base.h"

#include <vector>

namespace MyGame {

class UIPause : public GameFramework::UIBase {
  public:
    UIPause() = default;

    engine::Ref<engine::Button> m_MusicBtn;
    engine::Ref<engine::Button> m_AudioBtn;
    engine::Ref<engine::Button> m_Home;
    engine::Ref<engine::Button> m_Again;
    engine::Ref<engine::Button> m_Close;
    std::vector<engine::AssetRef<engine::Sprite>> m_MusicIcon;  // [0] off, [1] on
    std::vector<engine::AssetRef<engine::Sprite>> m_AudioIcon;  // [0] off, [1] on

    // Base step, then the switch sprites.
    void Show() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    GameFramework::UIShowAnimation ShowAnimation() const override {
        return GameFramework::UIShowAnimation::Scale;
    }
    void OnInit() override;

  private:
    void OnHomeClick();
    void OnAgainClick();
    void OnCloseClick();
    void ToggleMusic();
    void ToggleAudio();
    void RefreshAudioIcon();
    void RefreshMusicIcon();

    engine::Ref<engine::Image> m_AudioImage;
    engine::Ref<engine::Image> m_MusicImage;
};

}  // namespace MyGame
