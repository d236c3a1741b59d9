// Pointer hits, blocking and click delivery of the interface layer.
#include "ui_fixture.h"

#include "engine/core/log.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Positions are offsets from the canvas centre and hits come in reverse draw order. At x = 50 the
// point lies in `front` (-150 to 150), `inner` (0 to 100) and `back` (-500 to 500). `panel` has no
// graphic, so it never appears although it covers the point.
TEST_F(UiTest, HitsComeTopFirstInDrawOrder) {
    ImageAt("back", root(), {0, 0}, {1000, 1000});
    auto& panel = Element("panel", root(), {0, 0}, {400, 400});
    ImageAt("inner", panel.transform(), {50, 0}, {100, 100});
    ImageAt("front", root(), {0, 0}, {300, 300});
    EXPECT_EQ(HitNames(Screen({50, 0})), (Names{"front", "inner", "back"}));
    EXPECT_EQ(HitNames(Screen({450, 0})), (Names{"back"}));
    // Just outside the half width of 500 that `back` has.
    EXPECT_TRUE(HitNames(Screen({530, 0})).empty());

    // A later canvas order draws above, whatever the creation order.
    Canvas& top = MakeCanvas("Top", 5);
    ImageAt("overlay", top.transform(), {0, 0}, {100, 100});
    // 10 now beats the 5 of the Top canvas, so `overlay` falls behind everything on the first
    // canvas, although it was created last.
    canvas_->sortingOrder = 10;
    EXPECT_EQ(HitNames(Screen({0, 0})).back(), "overlay");
}

// `screen` has a group but no graphic, so the button `over` is what catches presses for it. The
// cases show that the group's blocksRaycasts reaches its children and that alpha has no say in it.
TEST_F(UiTest, GroupsAndRaycastFlagsDecideWhatCatchesPresses) {
    int underClicks = 0;
    ButtonAt("under", root(), {0, 0}, {300, 300}, &underClicks);
    auto& screen = Element("screen", root(), {0, 0}, {1080, 1920});
    auto& group = screen.gameObject().AddComponent<CanvasGroup>();
    int overClicks = 0;
    ButtonAt("over", screen.transform(), {0, 0}, {300, 300}, &overClicks);

    struct Case {
        const char* what;
        bool blocks;
        float alpha;
        int overExpected;
        int underExpected;
    } cases[] = {
        {"a blocking group takes the press", true, 1.0f, 1, 0},
        {"an invisible blocking group still takes it", true, 0.0f, 1, 0},
        {"a group that does not block lets it through", false, 1.0f, 0, 1},
    };
    for (const Case& c : cases) {
        group.blocksRaycasts = c.blocks;
        group.alpha = c.alpha;
        // Both counters restart for each case, so the expected numbers are per tap.
        overClicks = underClicks = 0;
        Tap(Screen({0, 0}));
        EXPECT_EQ(overClicks, c.overExpected) << c.what;
        EXPECT_EQ(underClicks, c.underExpected) << c.what;
    }

    // An invisible full-screen image with raycasts on swallows every press beneath it.
    group.blocksRaycasts = false;
    // Created last, so it is drawn over both buttons. It has no click handler, yet the press stops
    // at it instead of falling through to `under`.
    Image& mask = ImageAt("mask", root(), {0, 0}, {1080, 1920});
    mask.color = Color{0, 0, 0, 0};
    underClicks = 0;
    Tap(Screen({0, 0}));
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(HitNames(Screen({0, 0})).front(), "mask");
    // With the flag off the tap passes the mask, then the group that does not block, and reaches
    // `under`.
    mask.raycastTarget = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(underClicks, 1);
}

// `a` spans x from -400 to -200 and `b` from 200 to 400. Moving from (-300, 0) to (-250, 20) stays
// on `a` and still clicks, while a release on the other button clicks neither of them.
TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0;
    int b = 0;
    ButtonAt("a", root(), {-300, 0}, {200, 100}, &a);
    ButtonAt("b", root(), {300, 0}, {200, 100}, &b);
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        int aExpected;
        int bExpected;
    } cases[] = {
        {"press and release on a", {-300, 0}, {-250, 20}, 1, 0},
        {"press on a, release on b", {-300, 0}, {300, 0}, 0, 0},
        {"press on a, release on nothing", {-300, 0}, {0, 500}, 0, 0},
        {"press on nothing, release on b", {0, 500}, {300, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        a = b = 0;
        Press(Screen(c.press));
        Release(Screen(c.release));
        EXPECT_EQ(a, c.aExpected) << c.what;
        EXPECT_EQ(b, c.bExpected) << c.what;
    }
    // Press and release inside one frame is a click too.
    a = 0;
    // Both events wait in the queue for the same frame, so they have to be handled one by one;
    // looking only at the pointer's state at the frame's end would miss this click.
    Input::QueueEvent({PointerEvent::Kind::Down, Screen({-300, 0}), false, 0});
    Input::QueueEvent({PointerEvent::Kind::Up, Screen({-300, 0}), false, 0});
    engine_.Frame(1.0 / 60);
    EXPECT_EQ(a, 1);
}

// Two switches can stop a click: the button's own interactable flag and that of a group above it.
// Each is turned off and on again while the click count shows whether the tap got through.
TEST_F(UiTest, InteractableAndGroupsGateClicksAndPressTintShows) {
    int clicks = 0;
    auto& holder = Element("holder", root(), {0, 0}, {400, 400});
    auto& group = holder.gameObject().AddComponent<CanvasGroup>();
    Button& button = ButtonAt("button", holder.transform(), {0, 0}, {200, 100}, &clicks);
    Graphic* target = button.targetGraphic.Get();
    ASSERT_NE(target, nullptr) << "the button's own image is its default target";

    Press(Screen({0, 0}));
    EXPECT_EQ(target->tint, button.pressedColor);
    Release(Screen({0, 0}));
    EXPECT_EQ(target->tint, button.normalColor);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(target->tint, button.disabledColor);
    // Otherwise a tap on a disabled button would reach whatever lies beneath it.
    EXPECT_EQ(HitNames(Screen({0, 0})).front(), "button") << "a disabled button still blocks";

    button.SetInteractable(true);
    // Set on the parent's group only; the button's own flag stays true, and the count stays at 1.
    group.interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    group.interactable = true;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

// Records the pointer events it gets.
class PressRecorder : public ScriptBehaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    PressRecorder() { ComponentRegistry::EnsureRegistered<PressRecorder>(); }
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
};

// Sees in Update whether a click already came this frame.
class FrameWatcher : public ScriptBehaviour {
  public:
    FrameWatcher() { ComponentRegistry::EnsureRegistered<FrameWatcher>(); }
    bool clicked = false;
    bool seenInUpdate = false;

  protected:
    // Latches: once a click was seen before an Update it stays true. A click delivered after the
    // last Update that ran would leave it false.
    void Update() override { seenInUpdate = seenInUpdate || clicked; }
};

// `child` is hit but handles nothing, so the press climbs to the recorder on its parent `panel`.
// The second half checks the order within a frame: clicks come before Update.
TEST_F(UiTest, PressAndReleaseReachHandlersUpTheParentsBeforeUpdate) {
    auto& panel = Element("panel", root(), {0, 0}, {400, 400});
    auto& recorder = panel.gameObject().AddComponent<PressRecorder>();
    ImageAt("child", panel.transform(), {0, 0}, {100, 100});
    Press(Screen({0, 0}));
    EXPECT_EQ(recorder.events, (Names{"down"}));
    // Outside the panel, whose half size is 200.
    Release(Screen({300, 300}));  // the press's object gets the release wherever it lands
    EXPECT_EQ(recorder.events, (Names{"down", "up"}));

    auto& watcher = GameObject::Create("watcher").AddComponent<FrameWatcher>();
    Button& b = ButtonAt("b", root(), {0, 600});
    b.onClick.AddListener([&] { watcher.clicked = true; });
    // A frame without input first, so the watcher is already in the scene's updates when the tap
    // comes.
    engine_.Frame(1.0 / 60);
    Tap(Screen({0, 600}));
    EXPECT_TRUE(watcher.seenInUpdate);
}

// The first listener throws on every tap, and those added after it must still run. The listener
// tied to `owner` stops with it: `later` goes from 1 to 2 while `owned` stays at 1.
TEST_F(UiTest, ListenerErrorsAreContainedAndOwnedListenersDieWithTheirOwner) {
    Log::SetConsoleLevel(LogLevel::Error);
    int later = 0;
    Button& b = ButtonAt("b", root());
    b.onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    b.onClick.AddListener([&] { ++later; });
    GameObject& owner = GameObject::Create("owner");
    int owned = 0;
    b.onClick.AddListener(owner, [&] { ++owned; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(owned, 1);
    Destroy(owner);
    // Gives the destruction a frame to take effect before the next tap.
    engine_.Frame(1.0 / 60);
    Tap(Screen({0, 0}));
    EXPECT_EQ(later, 2) << "the event system keeps working after an error";
    EXPECT_EQ(owned, 1);
    // The throwing listener and the counting one remain; an error does not remove a listener.
    EXPECT_EQ(b.onClick.listenerCount(), 2u);
    // The console level is set through a static call and would otherwise carry over to later
    // tests.
    Log::SetConsoleLevel(LogLevel::Info);
}

// The listener destroys the button's object while the click is still being delivered to it.
TEST_F(UiTest, ButtonDestroyedByItsOwnClickLeavesNothingDangling) {
    Button& b = ButtonAt("b", root());
    // A Ref tests false once its object is gone, so it can be asked after the frame, when `b` must
    // no longer be used.
    Ref<GameObject> go(b.gameObject());
    b.onClick.AddListener([&] { Destroy(*go); });
    Tap(Screen({0, 0}));
    engine_.Frame(1.0 / 60);
    EXPECT_FALSE(go);
    Tap(Screen({0, 0}));
    EXPECT_TRUE(HitNames(Screen({0, 0})).empty());
}

// Move events alone are enough, no press is needed. The second point, (400, 400), lies outside the
// image's half size of 100, so an answer remembered from the first query would fail here.
TEST_F(UiTest, PointerOverInterfaceAnswersEachCallAfresh) {
    ImageAt("image", root(), {0, 0}, {200, 200});
    EventSystem* es = EventSystem::current();
    Input::QueueEvent({PointerEvent::Kind::Move, Screen({0, 0}), false, 0});
    engine_.Frame(1.0 / 60);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    Input::QueueEvent({PointerEvent::Kind::Move, Screen({400, 400}), false, 0});
    engine_.Frame(1.0 / 60);
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

// Uses a bare Engine instead of the UiTest fixture: asking for the current event system gives null
// and does not create one.
TEST(EventSystemTest, NoneWithoutOne) {
    Engine engine;
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
}  // namespace engine
