/*
 * Drives UIManager through opening, closing and masking, and checks the stack, the canvas groups,
 * the mask and the order of hooks and trace events. The screens are small classes whose hooks
 * append to a list reached through a global pointer, because UIManager creates them itself from
 * templates. The fixture points that global at its own list and registers the templates; tests
 * then open screens and run frames where a start step, a fade or a scale-in needs time.
 */
#include "ui_fixture.h"

#include "framework/ui/ui_plain_screen.h"

namespace ui_test {
namespace {

// Null except while a UIManagerTest is alive; Hook then records nothing.
std::vector<std::string>* g_Hooks = nullptr;

void Hook(const UIBase& ui, const char* what) {
    if (g_Hooks != nullptr) {
        // The entry starts with the screen's class name, not its template name, as in
        // "UIMain.create".
        g_Hooks->push_back(ui.TypeName() + "." + what);
    }
}

// A screen that records its hooks.
class RecordingScreen : public UIBase {
  protected:
    void OnCreate() override {
        // The base step runs first, so "create" is recorded once the base class has finished its
        // own setup.
        UIBase::OnCreate();
        Hook(*this, "create");
    }
    void OnInit() override { Hook(*this, "init"); }
    void OnEnter() override { Hook(*this, "enter"); }
};

class UIMain : public RecordingScreen {};
class UIGame : public RecordingScreen {};
class UIWin : public RecordingScreen {
  protected:
    // A screen that asks for a mask this way has it raised whenever it is shown, also when it
    // comes back to the top after another one closes.
    float MaskAlpha() const override { return 0.8f; }
};
class UISetting : public RecordingScreen {
  protected:
    UIShowAnimation ShowAnimation() const override { return UIShowAnimation::Scale; }
};

class UIManagerTest : public UiFrameworkTest {
  protected:
    UIManagerTest() {
        // Set before the templates are built, so a hook fired by a template would be recorded too
        // and break the exact lists expected below.
        g_Hooks = &hooks;
        AddTemplate<UIMain>("UIMain", 0);
        AddTemplate<UIGame>("UIGame", 0);
        AddTemplate<UIWin>("UIWin", 20);
        AddTemplate<UISetting>("UISetting", 0);
        AddTemplate<UIMain>("UIImpostor", 0);  // a UIMain under another name
    }
    // This body runs before hooks is destroyed, so a screen torn down later with the engine cannot
    // write to a dead list.
    ~UIManagerTest() override { g_Hooks = nullptr; }

    std::vector<std::string> hooks;
    TraceLog trace;
};

TEST_F(UIManagerTest, FirstOpenMakesCachesShowsAndPushesThenInitsBeforeTheFirstFrame) {
    UIMain& main = manager->Open<UIMain>();
    EXPECT_EQ(main.gameObject().name(), "UIMain");
    EXPECT_EQ(main.transform().parent(), &manager->m_Root->transform());
    EXPECT_EQ(manager->GetUI<UIMain>(), &main);
    EXPECT_EQ(manager->Stack(), std::vector<UIBase*>{&main});
    // Checked before any frame: a screen without a show animation is visible and takes input as
    // soon as Open returns.
    EXPECT_FLOAT_EQ(Group(main).alpha, 1.0f);
    EXPECT_TRUE(Group(main).blocksRaycasts);
    EXPECT_EQ(hooks, (std::vector<std::string>{"UIMain.create", "UIMain.enter"}))
        << "the start step (OnInit) waits for the first frame";
    engine().Frame(kFrame);
    EXPECT_EQ(hooks.back(), "UIMain.init");
    EXPECT_EQ(trace.events, (std::vector<std::string>{"open UIMain", "show UIMain"}))
        << "no hide and no mask on an empty stack";
    EXPECT_FLOAT_EQ(mask->color.a, 0.0f);
    EXPECT_FALSE(mask->raycastTarget);
    EXPECT_EQ(main.GetComponent<engine::Canvas>()->renderMode,
              engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(main.GetComponent<engine::Canvas>()->sortingLayerName, "UI");
}

TEST_F(UIManagerTest, OpeningTwiceHidesShowsAndPushesTheSameScreenAgain) {
    UIMain& first = manager->Open<UIMain>();
    UIMain& second = manager->Open<UIMain>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(manager->Stack(), (std::vector<UIBase*>{&first, &first}));
    // The second Open treats the screen as the previous top and hides it, then shows it as the new
    // one. Hiding has to come first, or the screen would end up invisible.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"open UIMain", "show UIMain", "open UIMain",
                                                      "hide UIMain", "show UIMain"}));
    EXPECT_FLOAT_EQ(Group(first).alpha, 1.0f);
    // The second Open takes the instance from the cache, so it is not created again.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "UIMain.create"), 1);
}

TEST_F(UIManagerTest, AMaskedScreenOverAPlainOneFadesTheMaskInAndBlocksAtOnce) {
    UIGame& game = manager->Open<UIGame>();
    manager->Open<UIWin>();
    EXPECT_FLOAT_EQ(Group(game).alpha, 0.0f);
    EXPECT_FALSE(Group(game).blocksRaycasts);
    EXPECT_TRUE(mask->raycastTarget) << "blocking starts before the fade";
    // Six frames land in the middle of the fade; nine more, 0.25 s in all, take it past its end.
    Run(0.1);
    EXPECT_GT(mask->color.a, 0.1f);
    EXPECT_LT(mask->color.a, 0.8f);
    Run(0.15);
    EXPECT_FLOAT_EQ(mask->color.a, 0.8f);
    EXPECT_EQ(trace.events.back(), "mask 0.8 blocking");
}

TEST_F(UIManagerTest, ClosingTheTopFadesTheMaskOutOnlyWhenOneScreenRemains) {
    struct Case {
        const char* name;
        bool twoBelow;
        float maskAfter;
        bool blockingAfter;
    } cases[] = {
        // [UIMain, UIWin, UIGame]: closing UIGame shows UIWin, which raises its own mask.
        {"two below", true, 0.8f, true},
        // [UIMain, UIWin]: closing UIWin shows UIMain, then fades the mask out.
        {"one below", false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->Open<UIMain>();
        UIWin& win = manager->Open<UIWin>();
        UIBase* top = &win;
        if (c.twoBelow) {
            top = &manager->Open<UIGame>();
        }
        // Lets the fade finish, so that Close starts from a settled mask.
        Run(0.3);
        manager->Close(*top);
        Run(0.3);
        EXPECT_FLOAT_EQ(mask->color.a, c.maskAfter);
        EXPECT_EQ(mask->raycastTarget, c.blockingAfter);
        EXPECT_FLOAT_EQ(Group(*top).alpha, 0.0f);
        EXPECT_FALSE(Group(*top).blocksRaycasts);
        UIBase* newTop = manager->Stack().back();
        EXPECT_FLOAT_EQ(Group(*newTop).alpha, 1.0f);
        EXPECT_TRUE(Group(*newTop).blocksRaycasts);
        // The cases share one manager, so the stack is emptied and the last fade is run out before
        // the next case. Close raises on an empty stack, hence the check in the loop condition.
        while (!manager->Stack().empty()) {
            manager->Close(*manager->Stack().back());
        }
        Run(0.3);
    }
}

TEST_F(UIManagerTest, ClosingAScreenThatIsNotOnTopWarnsAndLeavesThePoppedOneShown) {
    UIMain& main = manager->Open<UIMain>();
    UIGame& game = manager->Open<UIGame>();
    // Close pops whatever is on top, here UIGame, yet hides the screen it was given. UIMain is
    // then the new top and is shown again. The warning names the screen passed in, not the one
    // popped.
    manager->Close(main);
    EXPECT_EQ(trace.warnings, std::vector<std::string>{"顶部UI不是UIMain"});
    EXPECT_FLOAT_EQ(Group(game).alpha, 1.0f) << "the popped top gets no call";
    EXPECT_TRUE(Group(game).blocksRaycasts);
    EXPECT_EQ(manager->Stack(), std::vector<UIBase*>{&main});
    EXPECT_FLOAT_EQ(Group(main).alpha, 1.0f) << "closed, then shown again as the new top";
}

TEST_F(UIManagerTest, ClosingWithNothingOpenRaisesAndChangesNothing) {
    // GetUI creates and caches a screen without opening it, so there is a valid screen to pass
    // while the stack is still empty.
    UIMain& main = *manager->GetUI<UIMain>();
    EXPECT_THROW(manager->Close(main), engine::InvalidOperationException);
    EXPECT_THROW(manager->Close(), engine::InvalidOperationException);
    EXPECT_TRUE(trace.events.empty());
}

TEST_F(UIManagerTest, MissingTemplatesAndOtherClassesUnderTheNameCacheNothing) {
    class UIMissing : public UIBase {};
    EXPECT_THROW(manager->Open<UIMissing>(), engine::NullReferenceException);
    // The class name picks the template, and the one registered as "UIImpostor" holds a UIMain.
    class UIImpostor : public UIBase {};
    EXPECT_THROW(manager->GetUI<UIImpostor>(), engine::NullReferenceException)
        << "the template holds a screen of another class";
    EXPECT_TRUE(manager->Stack().empty());
    // Neither failure may leave a half-made instance under the root.
    EXPECT_EQ(manager->m_Root->transform().childCount(), 0u);
    // A cache entry of another class under the same simple name: nothing.
    manager->Open("UIImpostor");
    // Opening by name alone makes no class check and caches the UIMain, so the typed lookup now
    // finds an entry it cannot use and returns null instead of raising.
    EXPECT_EQ(manager->GetUI<UIImpostor>(), nullptr);
}

TEST(UIManagerSourceTest, EachEngineHasItsOwnTemplateSource) {
    int asked = 0;
    {
        // The source set here belongs to this engine and must go with it. Were it still in use
        // below, the counter would rise.
        engine::Engine first;
        UIManager::SetTemplateSource([&](const std::string&) -> UIBase* {
            ++asked;
            return nullptr;
        });
    }
    engine::Engine second;
    auto& manager = engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    EXPECT_THROW(manager.GetUI("UIWin"), engine::InvalidOperationException)
        << "no source was set in this engine";
    EXPECT_EQ(asked, 0);
}

TEST_F(UIManagerTest, AScaledScreenLetsInputThroughDuringItsScaleIn) {
    UIMain& main = manager->Open<UIMain>();
    int mainClicks = 0;
    ButtonOf(main).onClick.AddListener([&] { ++mainClicks; });
    UISetting& setting = manager->Open<UISetting>();
    // Opening and closing once leaves the instance in the cache. The next Open reuses it, so
    // setting stays valid and its panel has to start again from zero scale.
    manager->Close(setting);
    Run(0.5);
    manager->Open<UISetting>();
    engine::Transform& panel = setting.transform().GetChild(0);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.0f);
    Run(0.1);
    EXPECT_FALSE(Group(setting).blocksRaycasts);
    EXPECT_GT(panel.localScale().x, 0.0f);
    // Eight frames here make 14 in all, 0.233 s; the three that follow make 17, 0.283 s. The
    // scale-in has to end between those two points, and only then does the screen begin to catch
    // presses.
    Run(0.13);
    EXPECT_FALSE(Group(setting).blocksRaycasts) << "still scaling at 0.23 s";
    Run(0.05);
    EXPECT_TRUE(Group(setting).blocksRaycasts);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);
    EXPECT_EQ(mainClicks, 0);
}

TEST_F(UIManagerTest, AScreenHiddenDuringItsScaleInStaysOpenToInput) {
    UISetting& setting = manager->Open<UISetting>();
    // Stops partway through the scale-in, so that opening UIGame hides the screen while its
    // animation is still unfinished. The half second after that covers the time at which it would
    // have ended.
    Run(0.1);
    manager->Open<UIGame>();
    Run(0.5);
    EXPECT_FALSE(Group(setting).blocksRaycasts)
        << "the cut-short scale-in must not make the hidden screen catch presses";
}

TEST_F(UIManagerTest, AnInvisibleMaskSwallowsPressesUntilItIsDropped) {
    UIGame& game = manager->Open<UIGame>();
    int clicks = 0;
    ButtonOf(game).onClick.AddListener([&] { ++clicks; });
    Run(0.1);
    // Alpha 0 leaves nothing to see, but the mask still becomes a raycast target and lies above
    // UIGame's order of 0.
    manager->ActiveMask(0.0f);
    Run(0.3);
    Tap(ButtonPoint());
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(mask->color.a, 0.0f);
    // Blocking ends at once, with no wait for a fade, so the very next tap reaches the button.
    manager->InactiveMask();
    Tap(ButtonPoint());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerTest, TheCloseButtonOfTheTemplateClosesTheScreen) {
    class UIClosable : public RecordingScreen {};
    engine::GameObject& screenTemplate = AddTemplate<UIClosable>("UIClosable");
    // The reference is set on the template and points at the template's own button. The tap lands
    // on the opened copy, so copying has to redirect it to the copy's button for the screen to
    // close.
    screenTemplate.GetComponent<UIClosable>()->m_CloseButton = screenTemplate.transform()
                                                                   .GetChild(0)
                                                                   .GetChild(0)
                                                                   .gameObject()
                                                                   .GetComponent<engine::Button>();
    manager->Open<UIMain>();
    UIClosable& closable = manager->Open<UIClosable>();
    Tap(ButtonPoint());
    EXPECT_EQ(manager->Stack().size(), 1u);
    EXPECT_FLOAT_EQ(Group(closable).alpha, 0.0f);
    // No warning means that the button closed the screen while it was on top of the stack.
    EXPECT_TRUE(trace.warnings.empty());
}

}  // namespace
}  // namespace ui_test
