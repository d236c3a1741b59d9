/*
 * Steps UI widgets through simulated time and input, then checks the scale, alpha, position,
 * rotation or hit result they show. The fixtures build on each other: WidgetTest adds a trace log
 * to the base fixture, ClickAnimTest sets up a lone animated button, and ButtonAtRestTest prepares
 * screen templates before one is opened. Expected values belong to the time added up over
 * successive Run calls, so changing one duration shifts the checks after it. Components whose
 * fields matter at start are configured on inactive objects or templates first.
 */
#include "ui_fixture.h"

#include "framework/ui/breathe.h"
#include "framework/ui/button_click_anim.h"
#include "framework/ui/light_rotation.h"
#include "framework/ui/ui_pointer_utility.h"

namespace ui_test {
namespace {

using GameFramework::ButtonClickAnim;
using GameFramework::UIButton;
using GameFramework::UIPointerUtility;

// AddTemplate and Open pick the screen by this type, so the body can stay empty.
class UIGame : public UIBase {};

class WidgetTest : public UiFrameworkTest {
  protected:
    // Events are matched as whole strings and counted, so a sound or toast reported twice fails as
    // surely as one that is missing.
    TraceLog trace;
};

// The second popup arrives 1.0 s into the first, while the toast is fully shown. It must replace
// the text, put alpha back to 0 and y back to -50, and start its own full run instead of
// inheriting the time left.
TEST_F(WidgetTest, TwoToastsOneSecondApartRestartTheRiseAndStayUntilTheSecondEnds) {
    EXPECT_FALSE(toast->gameObject().activeSelf());
    manager->Popup("first");
    EXPECT_TRUE(toast->gameObject().activeSelf()) << "an inactive toast shows itself";
    auto& group = *toast->GetComponent<engine::CanvasGroup>();
    Run(0.3, 0.05);
    EXPECT_NEAR(group.alpha, 1.0f, 1e-4);
    EXPECT_NEAR(toastPanel->localPosition().y, 0.0f, 1e-3);
    Run(0.7, 0.05);
    manager->Popup("second");
    EXPECT_EQ(toastText->text, "second");
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FLOAT_EQ(toastPanel->localPosition().y, -50.0f);
    Run(1.5, 0.05);  // 2.5 s after the first: the first would have ended at 2.1 s
    EXPECT_TRUE(toast->gameObject().activeSelf());
    EXPECT_NEAR(group.alpha, 1.0f, 1e-4);
    // This makes 1.5 + 0.55 = 2.05 s since the second popup, just before the 2.1 s end. The next
    // 0.1 s makes 2.15 s, just past it.
    Run(0.55, 0.05);
    EXPECT_TRUE(toast->gameObject().activeSelf()) << "sinking out until 2.1 s";
    Run(0.1, 0.05);
    EXPECT_FALSE(toast->gameObject().activeSelf());
    EXPECT_EQ(std::count(trace.events.begin(), trace.events.end(), "toast second"), 1);
}

class CountingButton : public UIButton {
  public:
    int clicks = 0;

  protected:
    // The base handler runs first, as in a real button, and the count rises once per handled
    // click.
    void OnClick() override {
        UIButton::OnClick();
        ++clicks;
    }
};

TEST_F(WidgetTest, AButtonSoundsBeforeItActsAndActsSilentlyWithSoundOff) {
    AddTemplate<UIGame>("UIGame");
    UIGame& game = manager->Open<UIGame>();
    auto& button = ButtonOf(game).gameObject().AddComponent<CountingButton>();
    EXPECT_EQ(button.SelfButton(), &ButtonOf(game));
    Run(kFrame);
    Tap(ButtonPoint());
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(std::count(trace.events.begin(), trace.events.end(), "sound button"), 1);
    GameFramework::SoundManager::Instance().EnableAudio();  // sound off
    // The second tap must raise clicks to 2 while the sound count stays at 1, so acting on a click
    // may not depend on the sound being played.
    Tap(ButtonPoint());
    EXPECT_EQ(button.clicks, 2);
    EXPECT_EQ(std::count(trace.events.begin(), trace.events.end(), "sound button"), 1);
}

class ClickAnimTest : public WidgetTest {
  protected:
    ClickAnimTest() {
        engine::RectTransform& canvas = UiObject("Canvas", nullptr);
        canvas.gameObject().AddComponent<engine::Canvas>();
        engine::GameObject& button = UiObject("Button", &canvas).gameObject();
        // The object is inactive while the component is added and its fields are set, so the pulse
        // time and curve are in place when it is activated.
        button.SetActive(false);
        anim = &button.AddComponent<ButtonClickAnim>();
        // A 1 s pulse out to 1.1 and back.
        anim->m_IdleScaleTime = 1.0f;
        // Curve value 0 stands for scale 1 and value 1 for scale 1.1, so the pulse is widest at
        // 0.5 s and back at rest at 1 s.
        anim->m_IdleCurve = tween::Curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        button.SetActive(true);
    }
    float Scale() const { return anim->transform().localScale().x; }
    // The handlers are called directly with default event data, so these tests need no pointer
    // position or hit test.
    void Press() { anim->OnPointerDown(data); }
    void Release() { anim->OnPointerUp(data); }

    ButtonClickAnim* anim = nullptr;
    engine::PointerEventData data;
};

TEST_F(ClickAnimTest, PressAndReleasePassThroughTheirStepValuesAtTheStepEnds) {
    struct Step {
        double at;
        float scale;
    };
    // Times count from the press. After reaching 0.80 the scale swings around it by 0.02, then
    // 0.01, then 0.005, and settles at 0.70 s. The release table has the same times and swing
    // sizes around 1.00, but its first swing goes down.
    const Step press[] = {{0.10, 0.80f},  {0.15, 0.82f}, {0.25, 0.78f}, {0.30, 0.80f},
                          {0.35, 0.81f},  {0.45, 0.79f}, {0.50, 0.80f}, {0.55, 0.805f},
                          {0.65, 0.795f}, {0.70, 0.80f}};
    const Step release[] = {{0.10, 1.00f},  {0.15, 0.98f}, {0.25, 1.02f}, {0.30, 1.00f},
                            {0.35, 0.99f},  {0.45, 1.01f}, {0.50, 1.00f}, {0.55, 0.995f},
                            {0.65, 1.005f}, {0.70, 1.00f}};
    // Step times are absolute while Run takes a duration, so only the difference is run: 0.10,
    // then 0.05, then 0.10. Checks fall on step ends, where the value does not depend on the
    // easing between steps. The array reference accepts exactly ten steps.
    auto play = [&](const Step(&steps)[10]) {
        double now = 0;
        for (const Step& s : steps) {
            Run(s.at - now, 0.05);
            now = s.at;
            EXPECT_NEAR(Scale(), s.scale, 1e-4) << "at " << s.at;
        }
    };
    Press();
    play(press);
    Run(0.5, 0.05);
    EXPECT_NEAR(Scale(), 0.8f, 1e-4) << "rests pressed until released";
    Release();
    play(release);
    // The release ended at 0.70 s, so this lands halfway through a fresh 1 s pulse. A pulse that
    // had kept running under the press would be at another point.
    Run(0.5, 0.05);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4) << "the idle pulse restarted from its beginning";
}

TEST_F(ClickAnimTest, AReleaseDuringThePressSpringsBackFromTheScaleReached) {
    Press();
    // Half of the 0.10 s first press step, so the scale is still between 1.0 and 0.8 when the
    // release comes.
    Run(0.05, 0.05);
    float reached = Scale();
    EXPECT_GT(reached, 0.8f);
    EXPECT_LT(reached, 1.0f);
    Release();
    // The release must climb from the scale reached. Starting from the pressed 0.8 would show as a
    // jump down. Its first step still takes 0.10 s, so the second 0.05 s brings it to 1.0.
    Run(0.05, 0.05);
    EXPECT_GT(Scale(), reached);
    Run(0.05, 0.05);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

class UIShop : public UIBase {};

// Opens the shop, hiding the screen the button stands on.
class ShopButton : public UIButton {
  protected:
    // Opening the shop inside the click hides this button's own screen while its release animation
    // is still due to play.
    void OnClick() override {
        UIButton::OnClick();
        UIManager::Instance().Open<UIShop>();
    }
};

// The home screen's button opens the shop; a second button beside it is never pressed.
class ButtonAtRestTest : public WidgetTest {
  protected:
    // The base fixture is complete before m_Home is initialised, so AddTemplate can be used here.
    // The neighbour is added to the panel after the existing button, which makes it child 1, the
    // index Neighbour() relies on.
    ButtonAtRestTest() : m_Home(AddTemplate<UIGame>("UIGame")) {
        engine::Transform& panel = m_Home.transform().GetChild(0);
        panel.GetChild(0).gameObject().AddComponent<ShopButton>();
        engine::RectTransform& neighbour = UiObject("Neighbour", &panel, true);
        neighbour.SetAnchoredPosition({0, 200});
        neighbour.gameObject().AddComponent<engine::Image>();
        neighbour.gameObject().AddComponent<engine::Button>();
        AddTemplate<UIShop>("UIShop");
    }
    // Both buttons carry the press feedback, with the template value given here.
    UIGame& OpenHome(float idleScaleTime) {
        // The components go onto the template's buttons, so this has to happen before Open for the
        // opened screen to have them.
        for (engine::Transform* button :
             {&Pressed(m_Home.transform()), &Neighbour(m_Home.transform())}) {
            auto& anim = button->gameObject().AddComponent<ButtonClickAnim>();
            anim.m_IdleScaleTime = idleScaleTime;
            anim.m_IdleCurve = tween::Curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
        }
        return manager->Open<UIGame>();
    }
    // Works on the template and on the opened screen alike, since both are walked by child index.
    // Reordering the panel's children would make the tests look at the wrong button.
    static engine::Transform& Pressed(const engine::Transform& home) {
        return home.GetChild(0).GetChild(0);
    }
    static engine::Transform& Neighbour(const engine::Transform& home) {
        return home.GetChild(0).GetChild(1);
    }
    static float ScaleOf(engine::Transform& t) { return t.localScale().x; }

  private:
    // The template, not the opened screen; tests read scales from the screen that OpenHome
    // returns.
    engine::GameObject& m_Home;
};

TEST_F(ButtonAtRestTest, AButtonWhoseClickHidesItsScreenIsAtRestWhenTheScreenShowsAgain) {
    // The templates leave the pulse time at 0: no pulse, the buttons rest at scale 1.
    UIGame& home = OpenHome(0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(Pressed(home.transform())), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(Neighbour(home.transform())), 1.0f)
        << "a button never pressed rests at 1";
    Tap(ButtonPoint());
    ASSERT_EQ(manager->Stack().back()->gameObject().name(), "UIShop");
    Run(0.1);  // the release is still wobbling when the shop closes
    manager->Close();
    // No frame runs between Close and this check, so a reset that waited for the next update would
    // fail.
    EXPECT_FLOAT_EQ(ScaleOf(Pressed(home.transform())), 1.0f)
        << "at rest the moment its screen shows";
    // Longer than the 0.70 s release, so a leftover animation that resumed late would have time to
    // move the scale.
    Run(1.0);
    EXPECT_FLOAT_EQ(ScaleOf(Pressed(home.transform())), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(Neighbour(home.transform())), 1.0f);
}

TEST_F(ButtonAtRestTest, APulsingButtonComesBackAtThePulsesStart) {
    UIGame& home = OpenHome(1.0f);
    Run(0.5);
    EXPECT_NEAR(ScaleOf(Neighbour(home.transform())), 1.1f, 1e-3) << "half way through a pulse";
    // The neighbour is caught in mid-pulse when the shop hides it, so it needs the reset too,
    // though it was never pressed.
    Tap(ButtonPoint());
    Run(0.2);
    manager->Close();
    EXPECT_FLOAT_EQ(ScaleOf(Pressed(home.transform())), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(Neighbour(home.transform())), 1.0f) << "every button of the screen";
    Run(0.5);
    EXPECT_NEAR(ScaleOf(Pressed(home.transform())), 1.1f, 1e-3)
        << "pulsing again from its beginning";
}

TEST_F(WidgetTest, BreatheAndLightRotationLoop) {
    engine::RectTransform& canvas = UiObject("Canvas", nullptr);
    canvas.gameObject().AddComponent<engine::Canvas>();
    engine::RectTransform& glow = UiObject("Glow", &canvas);
    auto& image = glow.gameObject().AddComponent<engine::Image>();
    // Colour and alpha start at values unlike the expected ones, which proves that adding Breathe
    // sets white at alpha 0.8 at once.
    image.color = {1, 0, 0, 0.2f};
    glow.gameObject().AddComponent<GameFramework::Breathe>();
    EXPECT_EQ(image.color, (engine::Color{1, 1, 1, 0.8f}));

    struct Light {
        std::int32_t direction;
        float turned;
        bool halo;
    } lights[] = {{1, 90.0f, true}, {-1, -90.0f, false}, {0, 0.0f, false}};
    std::vector<GameFramework::LightRotation*> made;
    engine::RectTransform& halo = UiObject("Halo", &canvas);
    for (const Light& l : lights) {
        engine::RectTransform& rt = UiObject("Light", &canvas);
        rt.gameObject().SetActive(false);
        auto& light = rt.gameObject().AddComponent<GameFramework::LightRotation>();
        light.m_Direction = l.direction;
        light.m_RotateSpeed = 90.0f;
        // Only the first light gets the halo, so a single component drives its scale.
        if (l.halo) {
            light.m_Halo = &halo.gameObject();
        }
        rt.gameObject().SetActive(true);
        made.push_back(&light);
    }
    // Half a breath: alpha goes from 0.8 to 1.0 and scale from 1.0 to 1.1. With the next 0.2 s the
    // lights have run 1 s, so 90 degrees per second times direction gives 90, -90 and 0.
    Run(0.8, 0.05);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-4);
    EXPECT_NEAR(glow.localScale().x, 1.1f, 1e-4);
    Run(0.2, 0.05);
    EXPECT_NEAR(halo.localScale().x, 1.2f, 1e-3) << "the halo after 1 s";
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i]->transform().localRotationZ(), lights[i].turned, 1e-2);
    }
    Run(0.6, 0.05);
    EXPECT_NEAR(image.color.a, 0.8f, 1e-4) << "one breath is 1.6 s";
    EXPECT_NEAR(glow.localScale().x, 1.0f, 1e-4);
    // The runs add up to 0.8 + 0.2 + 0.6 + 1.4 = 3.0 s.
    Run(1.4, 0.05);
    EXPECT_NEAR(halo.localScale().x, 0.8f, 1e-3) << "0.8 at 3 s";
}

TEST_F(WidgetTest, ThePointerTestSeesScreensButtonsAndTheMaskButNotThePlayField) {
    AddTemplate<UIGame>("UIGame");
    manager->Open<UIGame>();
    Run(kFrame);
    auto over = [&](engine::Vec2 at) {
        // The move is only queued, so a frame has to run before the query can see the new
        // position.
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Move, at});
        engine().Frame(kFrame);
        return UIPointerUtility::IsPointerOverUI();
    };
    EXPECT_TRUE(over(ButtonPoint())) << "a button";
    EXPECT_TRUE(over(Centre() + engine::Vec2{300, 300})) << "the screen's background";
    EXPECT_FALSE(over({60, 100})) << "the bare play field";
    // The mask counts as UI even at alpha 0, so the same point that was bare a moment ago now
    // reports a hit.
    manager->ActiveMask(0.0f);
    EXPECT_TRUE(over({60, 100})) << "the invisible mask";
    manager->InactiveMask();
    EXPECT_FALSE(over({60, 100})) << "a second call does not see the first one's hits";
}

}  // namespace
}  // namespace ui_test
