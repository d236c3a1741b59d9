#pragma once
// The settings screen (template "UISetting"), opened by the settings button over the home screen
// or during a level, closed by its close button. It holds the sound and vibration switches, the
// privacy-policy link and, during a level only, the button that quits the level to the home
// screen. While it is open during a level the play field is hidden; closing shows it again.
//
// The switch sprites are set from the saved switches at every show as well as after each switch,
// since the pause screen changes the same switches.

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_base.h"

#include <vector>

namespace MyGame {

class UISetting : public GameFramework::UIBase {
  public:
    UISetting() = default;

    engine::Ref<engine::Button> m_Audio;
    engine::Ref<engine::Button> m_Vibrate;
    engine::Ref<engine::Button> m_Quit;
    engine::Ref<engine::Button> m_Privacy;
    std::vector<engine::AssetRef<engine::Sprite>> m_SwitchSprites;  // [0] off, [1] on
    std::vector<engine::AssetRef<engine::Sprite>> m_QuitSprites;    // not used by the code

    // Base step; then the play field comes back when a level is being played.
    void OnClose() override;
    // Base step; the quit button shows only during a level; the switch sprites.
    void Show() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void ToggleAudio();
    void ToggleVibrate();
    void OnQuitClick();
    void OnPrivacyClick();
    void RefreshAudioIcon();
    void RefreshVibrateIcon();
    static void BackToMain();

    engine::Ref<engine::Image> m_QuitImage;
    engine::Ref<engine::Image> m_AudioImage;
    engine::Ref<engine::Image> m_VibrateImage;
    bool m_QuitAdShown = false;  // in memory only: false with each run
};

}  // namespace MyGame
