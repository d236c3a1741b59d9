/*
 * Screens are looked up in a cache by name, or instantiated from the engine's template source on
 * first use, and a stack records which are open. Opening and closing both go through the screens'
 * own Show, Hide and OnClose, which may request mask fades of their own. The order of those calls
 * matters, because the last mask request decides where the mask settles.
 */
#include "framework/ui/ui_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "tween/shortcuts.h"

#include <utility>

namespace GameFramework {
namespace {

constexpr float kMaskFadeSeconds = 0.2f;

// Each engine has its own source; two engines in one process never share one.
struct TemplateSourceSlot final : engine::EngineService {
    explicit TemplateSourceSlot(engine::Engine&) {}
    UIManager::TemplateSource source;
};

// Null when no engine runs, when no slot was made in it, or when the installed function is empty.
const UIManager::TemplateSource* Source() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    const TemplateSourceSlot* slot =
        running != nullptr ? running->FindService<TemplateSourceSlot>() : nullptr;
    return slot != nullptr && slot->source ? &slot->source : nullptr;
}

}  // namespace

void UIManager::SetTemplateSource(TemplateSource source) {
    engine::Engine::Current().Service<TemplateSourceSlot>().source = std::move(source);
}

void UIManager::VisitFields(engine::FieldVisitor& visitor) {
    MonoSingleton::VisitFields(visitor);
    engine::Field(visitor, "m_Mask", m_Mask);
    engine::Field(visitor, "m_Root", m_Root);
    engine::Field(visitor, "m_Popup", m_Popup);
}

UIBase* UIManager::GetUI(const std::string& name) {
    return GetUI(name, [](const UIBase&) { return true; });
}

UIBase* UIManager::GetUI(const std::string& name, bool (*isWanted)(const UIBase&)) {
    if (auto found = m_UICache.find(name); found != m_UICache.end()) {
        UIBase* cached = found->second.Get();
        // A cached name never leads to a second instance: if its screen is gone or of another
        // class, the result is null, which Open turns into an exception.
        return cached != nullptr && isWanted(*cached) ? cached : nullptr;
    }
    const TemplateSource* source = Source();
    if (source == nullptr) {
        throw engine::InvalidOperationException(
            "UIManager has no screen template source; the game installs one in "
            "MyGame::RegisterGameTypes().");
    }
    UIBase* screenTemplate = (*source)(name);
    // The class is tested on the template, before instantiating, so a wrong one leaves no stray
    // object in the scene.
    if (screenTemplate == nullptr || !isWanted(*screenTemplate)) {
        throw engine::NullReferenceException("The ui template '" + name +
                                             "' has no screen component of that class.");
    }
    UIBase& ui = engine::Instantiate(*screenTemplate, &m_Root->transform());
    // The screens' trace events read the object's name, so the instance must carry the template's.
    ui.gameObject().SetName(name);
    m_UICache.emplace(name, engine::Ref<UIBase>(ui));
    return &ui;
}

UIBase& UIManager::Open(const std::string& name) {
    UIBase* ui = GetUI(name);
    if (ui == nullptr) {
        throw engine::InvalidOperationException("The screen cached as '" + name + "' is gone.");
    }
    OpenScreen(*ui);
    return *ui;
}

void UIManager::OpenScreen(UIBase& ui) {
    engine::Trace::Emit("screen", {{"what", "open"}, {"name", ui.gameObject().name()}});
    // The old top hides before the new screen shows. If both have a mask at 0.6, the requests are
    // 0 and then 0.6, and the mask stays; in the reverse order it would fade out under the new
    // screen.
    if (!m_UIStack.empty()) {
        if (UIBase* top = m_UIStack.back().Get()) {
            top->Hide();
        }
    }
    ui.Show();
    // Pushed after Show, so while OnEnter runs the stack still ends with the previous screen.
    m_UIStack.emplace_back(ui);
}

UIBase& UIManager::PopTop() {
    if (m_UIStack.empty()) {
        throw engine::InvalidOperationException("Stack empty: no screen is open.");
    }
    // Copied, since pop_back destroys the stack's own reference.
    engine::Ref<UIBase> top = m_UIStack.back();
    m_UIStack.pop_back();
    return *top;
}

void UIManager::CloseScreen(UIBase& ui) {
    UIBase& popped = PopTop();
    if (&popped != &ui) {
        engine::Log::Warning("顶部UI不是" + ui.gameObject().name());
    }
    ui.OnClose();
    if (!m_UIStack.empty()) {
        m_UIStack.back()->Show();
        // This request follows Show so that it is the latest: a last remaining screen with a mask
        // alpha of 0.5 asks for 0.5, then 0 is requested, and the mask ends out.
        if (m_UIStack.size() == 1) {
            InactiveMask();
        }
    } else {
        InactiveMask();
    }
}

void UIManager::Close() {
    engine::Log::Info("UI Close");
    // Unlike CloseScreen, this uses Hide, so OnClose does not run and the trace says "hide".
    // Hide's mask request precedes the new top's Show, whose own mask therefore wins.
    PopTop().Hide();
    if (!m_UIStack.empty()) {
        m_UIStack.back()->Show();
    } else {
        InactiveMask();
    }
}

void UIManager::ActiveMask(float alpha) {
    FadeMask(alpha, true);
}

void UIManager::InactiveMask() {
    FadeMask(0.0f, false);
}

// Fades are never cancelled: overlapping requests all run and the latest one ends last, so the
// mask settles at the alpha of the latest request.
void UIManager::FadeMask(float alpha, bool blocking) {
    engine::Trace::Emit("mask", {{"alpha", alpha}, {"blocking", blocking}});
    engine::Image& mask = *m_Mask;
    engine::Ref<engine::Image> ref(mask);
    tween::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                     [ref](float a) {
                         if (engine::Image* image = ref.Get()) {
                             image->color.a = a;
                         }
                     },
                     alpha, kMaskFadeSeconds)
        .SetLink(mask);
    mask.raycastTarget = blocking;
}

void UIManager::Popup(const std::string& text) {
    m_Popup->PopUp(text);
}

std::vector<UIBase*> UIManager::Stack() const {
    std::vector<UIBase*> out;
    for (const auto& ref : m_UIStack) {
        // An entry whose screen is gone comes out as null, so callers must test before use.
        out.push_back(ref.Get());
    }
    return out;
}

}  // namespace GameFramework
