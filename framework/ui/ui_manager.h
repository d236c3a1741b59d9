#pragma once
// Opens and closes the screens, drives the full-screen dim mask and forwards toasts.
//
// Each screen class is made once, on its first opening, from the ui bundle's template named after
// the class ("UIWin"), as a child of m_Root, and kept for the whole run. Open screens sit on a
// stack whose top is the one the player sees. The manager must be placed in the game scene, with
// m_Mask, m_Root and m_Popup set there. Main thread only.
//
// Trace events: "screen" {what: open, name} (show, hide and close come from the screens), "mask"
// {alpha, blocking}.

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/mono_singleton.h"
#include "framework/ui/popup.h"
#include "framework/ui/ui_base.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameFramework {

class UIManager : public MonoSingleton<UIManager> {
  public:
    // Where screen templates come from: the template named `name` of the ui bundle, as its
    // UIBase component (null when the template has none); throws when there is no such template.
    // The game installs its resources manager here (MyGame::RegisterGameTypes). Each engine has
    // its own source, set while it runs (engine::InvalidOperationException without an engine).
    using TemplateSource = std::function<UIBase*(const std::string& name)>;
    static void SetTemplateSource(TemplateSource source);

    // The one instance of T, made on first use. Null when the cache holds another class under
    // T's simple name. Throws when the template is missing or is not a T; nothing is cached then.
    template <class T>
    T* GetUI() {
        return dynamic_cast<T*>(
            GetUI(engine::TypeNameOf<T>(), [](const UIBase& ui) { return IsA<T>(ui); }));
    }
    // The screen cached or made under a class name (any UIBase class).
    UIBase* GetUI(const std::string& name);

    // Hides the top (it stays on the stack), shows T and pushes it; there is no test whether it
    // is already on the stack.
    template <class T>
    T& Open() {
        T* ui = GetUI<T>();
        if (ui == nullptr) {
            throw engine::InvalidOperationException("The screen cached as '" +
                                                    engine::TypeNameOf<T>() + "' is not one.");
        }
        OpenScreen(*ui);
        return *ui;
    }
    UIBase& Open(const std::string& name);

    // Pops the top and closes `ui`, which should be that top (else a warning is logged and the
    // popped screen is left as it was); shows the new top. engine::InvalidOperationException on
    // an empty stack.
    template <class T>
    void Close(T& ui) {
        CloseScreen(ui);
    }
    // Pops the top and hides it; shows the new top, or fades the mask out when none is left.
    void Close();

    // Fades the mask to `alpha` in 0.2 s and makes it block input at once.
    void ActiveMask(float alpha);
    // Fades the mask out in 0.2 s and lets input through at once.
    void InactiveMask();

    // Shows `text` as the toast.
    void Popup(const std::string& text);

    // The screens on the stack, bottom first (for tests and diagnostics).
    std::vector<UIBase*> Stack() const;

    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Image> m_Mask;
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<GameFramework::Popup> m_Popup;

  private:
    template <class T>
    static bool IsA(const UIBase& ui) {
        return dynamic_cast<const T*>(&ui) != nullptr;
    }
    UIBase* GetUI(const std::string& name, bool (*isWanted)(const UIBase&));
    void OpenScreen(UIBase& ui);
    void CloseScreen(UIBase& ui);
    UIBase& PopTop();
    void FadeMask(float alpha, bool blocking);

    std::unordered_map<std::string, engine::Ref<UIBase>> m_UICache;
    std::vector<engine::Ref<UIBase>> m_UIStack;
};

}  // namespace GameFramework
