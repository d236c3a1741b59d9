/*
 * Gives screen tests a live engine, template building, simulated time and presses, and a text log
 * of what the framework did. The fixture's constructor wires the scene into UIManager, and a
 * derived test then adds templates and opens screens. UIManager asks for a template by name
 * through a callback that searches the fixture's map, so a template can be added until the moment
 * it is needed. Time moves only when a test calls Run or Tap or steps the engine itself.
 */
#pragma once
// A 1080x1920 headless game scene as the interface framework sees it: a main camera, an event
// system, the screen root, the dim mask (camera space, "UI" order 10), the toast and the
// UIManager, with the click sound registered. Screen templates are built in code and served to
// UIManager by class name.

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/trace.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/sound_manager.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_manager.h"
#include "framework/user_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ui_test {

using GameFramework::UIBase;
using GameFramework::UIManager;
using GameFramework::UIShowAnimation;

inline constexpr double kFrame = 1.0 / 60.0;

using TempFolder = test_support::TempFolder;

inline engine::AppEnvironment GameScreen(const std::filesystem::path& folder) {
    engine::AppEnvironment env;
    env.headless = true;
    env.screenWidth = 1080;
    env.screenHeight = 1920;
    // Points saved data at the test's temporary folder, apart from that of other runs.
    env.persistentDataPath = folder.string();
    return env;
}

inline engine::RectTransform& UiObject(const std::string& name, engine::Transform* parent,
                                       bool asTemplate = false) {
    engine::GameObject& go =
        asTemplate ? engine::GameObject::CreateTemplate(name) : engine::GameObject::Create(name);
    go.SetLayer(5);
    // Added before parenting because it serves as the object's transform: callers pass it on as a
    // parent, and LayoutTest::Cell casts a child back to it.
    auto& rt = go.AddComponent<engine::RectTransform>();
    if (parent != nullptr) {
        go.transform().SetParent(parent, false);
    }
    return rt;
}

// With the anchors on opposite corners of the parent, a size delta of zero means exactly the
// parent's size, and the rectangle follows when the parent is resized.
inline void Stretch(engine::RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
}

// Interface framework events of the trace ("screen", "mask", "toast") and warnings, as text.
class TraceLog {
  public:
    TraceLog() {
        // The callback captures this, so the log must stay at one address while it listens. Sound
        // events are recorded as well, as "sound" and the clip name.
        m_Id = engine::Trace::AddListener([this](const engine::TraceFields& e) {
            std::string type = e["type"];
            if (type == "screen") {
                events.push_back(e["what"].get<std::string>() + " " + e["name"].get<std::string>());
            } else if (type == "mask") {
                // Alpha is rounded to one decimal so that entries compare as plain text, as in
                // "mask 0.8 blocking".
                events.push_back(fmt::format("mask {:.1f} {}", e["alpha"].get<double>(),
                                             e["blocking"].get<bool>() ? "blocking" : "through"));
            } else if (type == "toast") {
                events.push_back("toast " + e["text"].get<std::string>());
            } else if (type == "sound") {
                events.push_back("sound " + e["clip"].get<std::string>());
            } else if (type == "log" && e["level"] == "warning") {
                warnings.push_back(e["message"]);
            }
        });
    }
    // As a member of a derived fixture, the log is destroyed before the base class's engine, so
    // the listener is removed while that engine still exists.
    ~TraceLog() { engine::Trace::RemoveListener(m_Id); }
    std::vector<std::string> events;
    std::vector<std::string> warnings;

  private:
    int m_Id = 0;
};

class UiFrameworkTest : public ::testing::Test {
  protected:
    UiFrameworkTest() : m_Engine(GameScreen(m_Folder.path())) {
        // Reset here and again in the destructor, so that settings changed by one test do not
        // reach the next.
        GameFramework::UserSettings::ResetForTests();
        engine::GameObject& cam = engine::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetLocalPosition({0, 0, -10});
        // The orthographic size is half the view height: 19.2 units over 1920 pixels makes 100
        // pixels per unit.
        cam.AddComponent<engine::Camera>().orthographicSize = 9.6f;
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot");

        engine::RectTransform& maskCanvas = UiObject("MaskCanvas", nullptr);
        auto& canvas = maskCanvas.gameObject().AddComponent<engine::Canvas>();
        canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas.sortingLayerName = "UI";
        // Lies between the screens at order 0, which the mask covers, and UIWin at order 20, which
        // stays above it.
        canvas.sortingOrder = 10;
        engine::RectTransform& maskRect = UiObject("Mask", &maskCanvas);
        Stretch(maskRect);
        mask = &maskRect.gameObject().AddComponent<engine::Image>();
        mask->color = {0, 0, 0, 0};
        mask->raycastTarget = false;

        engine::RectTransform& toastCanvas = UiObject("ToastCanvas", nullptr);
        toastCanvas.gameObject().AddComponent<engine::Canvas>().sortingOrder = 100;
        engine::RectTransform& toastRect = UiObject("Toast", &toastCanvas);
        toastRect.gameObject().SetActive(false);
        auto& group = toastRect.gameObject().AddComponent<engine::CanvasGroup>();
        // The toast canvas has the highest order in the scene, so it must not catch presses meant
        // for the screens beneath.
        group.blocksRaycasts = false;
        toastPanel = &UiObject("Panel", &toastRect);
        toastText = &UiObject("Text", toastPanel).gameObject().AddComponent<engine::Text>();
        toast = &toastRect.gameObject().AddComponent<GameFramework::Popup>();
        toast->m_Root = toastPanel;
        toast->m_Content = toastText;

        manager = &engine::GameObject::Create("UIManager").AddComponent<UIManager>();
        // These references are filled in after AddComponent, so they have to be set before a test
        // opens its first screen.
        manager->m_Mask = mask;
        manager->m_Root = &root;
        manager->m_Popup = toast;
        UIManager::SetTemplateSource([this](const std::string& name) -> UIBase* {
            // An unknown name throws instead of returning null, and that exception reaches the
            // caller of Open. The lookup is by base class, so the screen found may be of another
            // class than its name suggests; UIManager has to check that.
            auto found = m_Templates.find(name);
            if (found == m_Templates.end()) {
                throw engine::NullReferenceException("No UI template named '" + name + "'.");
            }
            return found->second->GetComponent<UIBase>();
        });
        GameFramework::SoundManager::Instance().AddAudioClip(
            "Button",
            std::make_shared<engine::AudioClip>(std::vector<std::uint8_t>{}, "button", 0.1));
    }
    ~UiFrameworkTest() override {
        // The callback captures this fixture, so it is withdrawn before the fixture's members are
        // destroyed.
        UIManager::SetTemplateSource({});
        GameFramework::UserSettings::ResetForTests();
    }

    // A screen template: root canvas at `order` with a hidden group and a T, a centred
    // 800x800 panel image and, on it, a 300x150 button at (0, -200).
    template <class T>
    engine::GameObject& AddTemplate(const std::string& name, int order = 0) {
        engine::RectTransform& root = UiObject(name, nullptr, true);
        engine::GameObject& go = root.gameObject();
        go.AddComponent<engine::Canvas>().sortingOrder = order;
        auto& group = go.AddComponent<engine::CanvasGroup>();
        // Templates start invisible and open to input, so a test that finds alpha 1 and blocking
        // on knows that showing the screen did it.
        group.alpha = 0.0f;
        group.blocksRaycasts = false;
        go.AddComponent<T>();
        // The panel must stay child 0 of the root, and the button child 0 of the panel, because
        // ButtonOf and the scaling test walk that path.
        engine::RectTransform& panel = UiObject("Panel", &root, true);
        panel.SetSizeDelta({800, 800});
        panel.gameObject().AddComponent<engine::Image>();
        engine::RectTransform& button = UiObject("Button", &panel, true);
        button.SetSizeDelta({300, 150});
        button.SetAnchoredPosition({0, -200});
        button.gameObject().AddComponent<engine::Image>();
        button.gameObject().AddComponent<engine::Button>();
        // Adding a name again replaces the entry, and later lookups get the newer template.
        m_Templates[name] = &go;
        return go;
    }

    void Run(double seconds, double step = kFrame) {
        // The small slack keeps rounding in the summed steps from adding a frame: Run(0.1) is 6
        // frames. Other lengths round up, so Run(0.13) is 8 frames, or 0.133 s.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            m_Engine.Frame(step);
        }
    }
    // Presses and releases at a screen point, a frame apart.
    void Tap(engine::Vec2 screen) {
        // Events are only queued here and take effect in the frame that follows. A tap therefore
        // moves time on by two frames, about 0.033 s.
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Down, screen});
        m_Engine.Frame(kFrame);
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, screen});
        m_Engine.Frame(kFrame);
    }
    static engine::Vec2 Centre() { return {540, 960}; }
    // The panel's button: (0, -200) canvas units from the centre, one unit per pixel here.
    static engine::Vec2 ButtonPoint() { return {540, 760}; }

    // Dereferences without a check, so the screen must carry a CanvasGroup on its root, as those
    // from AddTemplate do.
    static engine::CanvasGroup& Group(UIBase& ui) {
        return *ui.GetComponent<engine::CanvasGroup>();
    }
    static engine::Button& ButtonOf(UIBase& ui) {
        return *ui.transform().GetChild(0).GetChild(0).gameObject().GetComponent<engine::Button>();
    }

    engine::Engine& engine() { return m_Engine; }

    // These point at objects living in m_Engine; the fixture does not own them.
    engine::Image* mask = nullptr;
    GameFramework::Popup* toast = nullptr;
    engine::RectTransform* toastPanel = nullptr;
    engine::Text* toastText = nullptr;
    UIManager* manager = nullptr;

  private:
    // Declared before m_Engine because the engine's environment needs its path, and so destroyed
    // after the engine.
    TempFolder m_Folder;
    engine::Engine m_Engine;
    std::map<std::string, engine::GameObject*> m_Templates;
};

}  // namespace ui_test
