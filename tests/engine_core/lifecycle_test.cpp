/*
 * Drives objects through creation, activation, frames and destruction and compares the journal
 * their recorders wrote with the expected steps. Awake and OnEnable come within the call that
 * makes an object active, Start and Update come with a frame, and destruction waits for the end of
 * the frame. TakeJournal empties the journal as it reads it, so a check sees what was written
 * since the previous call. The last test runs without the fixture, because it makes and ends its
 * own engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/trace.h"
#include "recorder.h"

using namespace engine;
using engine_test::EngineTest;
using engine_test::Recorder;
using ::testing::ElementsAre;

namespace {

// Adds a labelled recorder; the object is switched off meanwhile so that the label is set
// before the recorder's creation step runs.
Recorder& AddRecorder(GameObject& go, std::string label) {
    // The object's own flag is put back at the end, so an inactive object stays inactive and its
    // recorder waits. On a live object the last SetActive runs Awake and OnEnable before this
    // returns; behaviours already on it would journal OnDisable and OnEnable as well.
    bool active = go.activeSelf();
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.label = std::move(label);
    go.SetActive(active);
    return r;
}

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, CreationStepRunsInsideInstantiateAndStartBeforeFirstUpdate) {
    GameObject& prefab = GameObject::CreateTemplate("Prefab");
    AddRecorder(prefab, "P");
    EXPECT_TRUE(TakeJournal().empty()) << "templates are inert";

    GameObject& copy = Instantiate(prefab);
    // The P shows that the label was in place on the copy before Awake ran.
    EXPECT_THAT(TakeJournal(), ElementsAre("P.Awake", "P.OnEnable"));
    EXPECT_FALSE(copy.GetComponent<Recorder>()->started());

    Frames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("P.Start", "P.Update", "P.Update"));
}

TEST_F(LifecycleTest, StartRunsAfterTheCreatingCodeHasReturned) {
    GameObject& host = GameObject::Create("Host");
    auto& creator = AddRecorder(host, "Creator");
    Frames(1);
    TakeJournal();
    creator.onUpdate = [](Recorder& self) {
        GameObject& made = GameObject::Create("Made");
        AddRecorder(made, "Made");
        engine_test::Journal().push_back("creator returns");
        // One shot: without this the second frame would create another Made.
        self.onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Creator.Update", "Made.Awake", "Made.OnEnable", "creator returns"));
    Frames(1);
    // Starts that are due come before the frame's updates, so Made.Start precedes Creator.Update
    // although Made was created later.
    EXPECT_THAT(TakeJournal(), ElementsAre("Made.Start", "Creator.Update", "Made.Update"));
}

TEST_F(LifecycleTest, NeverActiveObjectIsCreatedAtFirstActivation) {
    GameObject& prefab = GameObject::CreateTemplate("Prefab");
    // AddRecorder puts this inactive state back and the copy takes it over, so three frames pass
    // without a step.
    prefab.SetActive(false);
    AddRecorder(prefab, "P");
    GameObject& copy = Instantiate(prefab);
    Frames(3);
    EXPECT_TRUE(TakeJournal().empty());

    copy.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("P.Awake", "P.OnEnable"));
    // Going off and on again brings OnDisable and OnEnable but no second Awake, and Start still
    // waits for the frame.
    copy.SetActive(false);
    copy.SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("P.OnDisable", "P.OnEnable", "P.Start", "P.Update"));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWaitsAndDisabledBehaviourStillAwakes) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&parent.transform());
    auto& r = AddRecorder(child, "C");
    r.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(TakeJournal().empty());

    // Activating the parent reaches the child: Awake runs even though the behaviour is disabled,
    // while OnEnable and Start wait for SetEnabled(true).
    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("C.Awake"));
    Frames(1);
    EXPECT_TRUE(TakeJournal().empty()) << "a disabled behaviour gets no Start";
    r.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("C.OnEnable", "C.Start", "C.Update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTheHandleReadsDeadAfterwards) {
    GameObject& a = GameObject::Create("A");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&a.transform());
    AddRecorder(a, "A");
    AddRecorder(child, "Child");
    Ref<GameObject> ref(a);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    Frames(1);
    TakeJournal();

    // Destroy takes effect as the frame ends, so the object still answers to its name here and the
    // child still gets its Update. Then both OnDisable steps run, parent first, before the two
    // OnDestroy steps.
    a.GetComponent<Recorder>()->onUpdate = [](Recorder& self) {
        Destroy(self.gameObject());
        engine_test::Journal().push_back(self.gameObject().name() + " still usable");
    };
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    // Following a dead handle throws instead of yielding a null object.
    EXPECT_THROW((void)ref->name(), NullReferenceException);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A.Update", "A still usable", "Child.Update", "A.OnDisable",
                            "Child.OnDisable", "A.OnDestroy", "Child.OnDestroy"));
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, AHandleStaysDeadWhenANewObjectTakesItsSlot) {
    Ref<GameObject> old(GameObject::Create("Old"));
    const ObjectId oldId = old.id();
    Destroy(*old);
    Frames(1);

    GameObject* heir = nullptr;
    // Which creation gets the freed slot is left open, so up to eight are tried.
    for (int i = 0; i < 8 && heir == nullptr; ++i) {
        GameObject& made = GameObject::Create("New");
        if (made.id().index == oldId.index) {
            heir = &made;
        }
    }
    ASSERT_NE(heir, nullptr) << "the freed slot was never reused";
    EXPECT_FALSE(old);
    // The heir has the same index, so the ids must differ in something else for the old one to
    // find nothing.
    EXPECT_EQ(Object::Find(oldId), nullptr);
    EXPECT_EQ(Ref<GameObject>(heir).Get(), heir);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    GameObject& a = GameObject::Create("A");
    auto& r = AddRecorder(a, "A");
    Destroy(r);
    EXPECT_NE(a.GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    // Until the end of the frame it was destroyed in, a component keeps working.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update",
                                           "A.OnDisable", "A.OnDestroy"));
    EXPECT_THROW(Destroy(a.transform()), InvalidOperationException);
}

TEST_F(LifecycleTest, CreationInsideACreationStepNests) {
    GameObject& prefab = GameObject::CreateTemplate("Inner");
    AddRecorder(prefab, "Inner");
    Ref<GameObject> prefabRef(prefab);
    GameObject& a = GameObject::Create("A");
    // Held inactive so that onAwake can be set before Awake runs.
    a.SetActive(false);
    auto& ar = AddRecorder(a, "A");
    ar.onAwake = [prefabRef](Recorder&) { Instantiate(*prefabRef); };
    a.SetActive(true);
    // The inner object completes Awake and OnEnable within A's Awake, before A is enabled, and
    // then also gets its Start and Update first.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A.Awake", "Inner.Awake", "Inner.OnEnable", "A.OnEnable"));
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("Inner.Start", "A.Start", "Inner.Update", "A.Update"));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    int listener = Trace::AddListener([&](const TraceFields& e) {
        if (e["type"] == "log" && e["level"] == "error")
            errors.push_back(e["message"]);
    });
    GameObject& a = GameObject::Create("Thrower");
    auto& bad = AddRecorder(a, "Bad");
    auto& good = AddRecorder(GameObject::Create("Good"), "Good");
    // Recorder counts the update before it calls onUpdate, so the throw doesn't lose it. Frame 1
    // logs the failed Start and Update, frame 2 the Update again: three errors.
    bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    bad.onStart = [](Recorder&) { throw std::logic_error("start failed"); };
    Frames(2);
    // The lambda refers to the local errors, and the fixture's engine outlives this test body.
    Trace::RemoveListener(listener);

    EXPECT_EQ(good.updates, 2);
    EXPECT_EQ(bad.updates, 2) << "a throwing behaviour keeps getting its steps";
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Exception in Recorder.Start on 'Thrower': start failed");
    EXPECT_EQ(errors[1], "Exception in Recorder.Update on 'Thrower': boom");
}

TEST_F(LifecycleTest, DestroyingAnotherObjectInsideItsCallbackIsSafe) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& ra = AddRecorder(a, "A");
    AddRecorder(b, "B");
    Ref<GameObject> bRef(b);
    ra.onUpdate = [bRef](Recorder&) {
        // In frames 2 and 3 the handle is dead, and following it would throw.
        if (bRef) {
            Destroy(*bRef);
            Destroy(*bRef);  // twice is harmless
        }
    };
    Frames(3);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(ra.updates, 3);
}

TEST_F(LifecycleTest, FocusLossAlsoPausesAndRegainResumes) {
    AddRecorder(GameObject::Create("A"), "A");
    TakeJournal();
    engine.SetFocus(false);
    engine.SetFocus(false);
    engine.SetFocus(true);
    // The repeated SetFocus(false) adds nothing, and regaining focus mirrors the order of losing
    // it.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Unfocus", "A.Pause", "A.Resume", "A.Focus"));
}

TEST(EngineTeardown, EndingTheEngineDestroysEverythingAndOnlyOneEngineRuns) {
    // The fixture's constructor, which clears the journal for the other tests, doesn't run here.
    engine_test::Journal().clear();
    {
        Engine engine;
        EXPECT_THROW(Engine second, InvalidOperationException);
        AddRecorder(GameObject::Create("A"), "A");
        SceneManager::DontDestroyOnLoad(GameObject::Create("Kept"));
        AddRecorder(GameObject::Create("B"), "B");
    }
    auto& j = engine_test::Journal();
    // Counted rather than listed, so the order between A and B stays open while a second OnDestroy
    // would still show.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "B.OnDestroy"), 1);
    EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
}

}  // namespace
