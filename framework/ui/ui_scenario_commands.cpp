/*
 * Adds the scenario commands click, ui and expect. Each one checks its arguments when the step is
 * built and returns a closure that looks up the scene's objects only when it runs. A malformed
 * command therefore fails at building, a missing element or manager at running, both as
 * ScenarioError.
 */
#include "framework/ui/ui_scenario_commands.h"

#include "engine/core/input.h"
#include "engine/core/scenario.h"
#include "engine/core/trace.h"
#include "engine/ui/text.h"
#include "framework/ui/click_target.h"
#include "framework/ui/ui_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using engine::ScenarioError;
using engine::StepResult;
using Args = std::vector<std::string>;
using Step = engine::ScenarioCommands::Step;

engine::Vec2 ResolveClick(const std::string& target) {
    engine::GameObject* element = FindClickTarget(target);
    if (element == nullptr) {
        throw ScenarioError("no interface element " + engine::ShortExcerpt(target));
    }
    std::optional<engine::Vec2> centre = VisibleScreenCentre(*element);
    if (!centre) {
        throw ScenarioError("the interface element " + engine::ShortExcerpt(target) +
                            " is not visible");
    }
    return *centre;
}

Step Click(const Args& args) {
    if (args.size() != 1) {
        throw ScenarioError("expected click TARGET");
    }
    std::string target = args[0];
    // Carries the press position from the step's first call to its second. It sits behind a shared
    // pointer because the lambda's captures are const, and copies of the step must see the same
    // state.
    auto pressedAt = std::make_shared<std::optional<engine::Vec2>>();
    return [target, pressedAt] {
        if (!*pressedAt) {
            engine::Vec2 at = ResolveClick(target);
            *pressedAt = at;
            engine::Trace::Emit("click", {{"target", target}, {"x", at.x}, {"y", at.y}});
            engine::Input::QueueEvent({engine::PointerEvent::Kind::Down, at});
            return StepResult::RunFrame;
        }
        // The release reuses the stored point without resolving the target again, so it still
        // works when the press has moved or hidden the element.
        engine::Input::QueueEvent({engine::PointerEvent::Kind::Up, **pressedAt});
        return StepResult::RunLastFrame;
    };
}

float Alpha(const std::string& text) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "0.5x". The finite test is needed for "nan", for which both range comparisons are false.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0f || value > 1.0f) {
        throw ScenarioError("ALPHA must be a number from 0 to 1, got " +
                            engine::ShortExcerpt(text));
    }
    return value;
}

UIManager& Manager() {
    UIManager* manager = UIManager::InstanceOrNull();
    if (manager == nullptr) {
        throw ScenarioError("ui: the scene has no UIManager");
    }
    return *manager;
}

// Runs `action` against the scene's UIManager; its failures end the run.
template <class F>
Step UiStep(F action) {
    // The manager is looked up when the step runs, so it need not exist when the step is built.
    return [action] {
        try {
            action(Manager());
        } catch (const ScenarioError&) {
            // Passed on unchanged; otherwise the handler below could put a second "ui: " before
            // its message.
            throw;
        } catch (const std::exception& e) {
            throw ScenarioError(std::string("ui: ") + e.what());
        }
        return StepResult::Done;
    };
}

// The text of the Text on `element`, or of its only Text below it.
std::string ReadText(engine::GameObject& element, const std::string& target) {
    // A Text on the element itself wins, however many lie below it.
    if (auto* own = element.GetComponent<engine::Text>()) {
        return own->text;
    }
    std::vector<engine::Text*> texts;
    element.GetComponentsInChildren(texts, true);
    if (texts.size() != 1) {
        throw ScenarioError(
            fmt::format("expect text: '{}' holds {} texts, not one", target, texts.size()));
    }
    return texts.front()->text;
}

// The words after TARGET joined by single spaces; one pair of surrounding quotes is dropped.
std::string ExpectedText(const Args& args, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < args.size(); ++i) {
        text += (i > first ? " " : "") + args[i];
    }
    // The words "Level and 2" with their quotes join to "Level 2" and lose the outer pair. A lone
    // quote is kept, and a bare pair of quotes gives the empty string, the way to expect an empty
    // text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

Step Expect(const Args& args) {
    if (args.size() < 3 || args[0] != "text") {
        throw ScenarioError("expected expect text TARGET TEXT");
    }
    // Target and text are copied into the step, which may outlive the argument list.
    std::string target = args[1];
    std::string expected = ExpectedText(args, 2);
    return [target, expected] {
        engine::GameObject* element = FindClickTarget(target);
        if (element == nullptr) {
            throw ScenarioError("expect text: no interface element " +
                                engine::ShortExcerpt(target));
        }
        std::string found = ReadText(*element, target);
        // Compared once and exactly, case and spaces included; there is no waiting for a text that
        // changes later.
        if (found != expected) {
            throw ScenarioError(
                fmt::format("expect text: '{}' reads \"{}\", not \"{}\"", target, found, expected));
        }
        return StepResult::Done;
    };
}

Step Ui(const Args& args) {
    const char* usage =
        "expected ui open NAME | ui close | ui mask ALPHA | ui unmask | ui popup TEXT";
    if (args.empty()) {
        throw ScenarioError(usage);
    }
    const std::string& what = args[0];
    // Each form tests its word count too, so "ui close now" matches none and ends at the usage
    // error.
    if (what == "open" && args.size() == 2) {
        std::string name = args[1];
        return UiStep([name](UIManager& m) { m.Open(name); });
    }
    if (what == "close" && args.size() == 1) {
        return UiStep([](UIManager& m) {
            // Passing the stack's own top keeps CloseScreen from warning and runs the screen's
            // OnClose, which the Close without arguments would not. The null test covers a top
            // that is gone.
            std::vector<UIBase*> stack = m.Stack();
            if (stack.empty() || stack.back() == nullptr) {
                throw ScenarioError("ui close: no screen is open");
            }
            m.Close<UIBase>(*stack.back());
        });
    }
    if (what == "mask" && args.size() == 2) {
        // Parsed here rather than in the closure, so a bad number fails before the step runs.
        float alpha = Alpha(args[1]);
        return UiStep([alpha](UIManager& m) { m.ActiveMask(alpha); });
    }
    if (what == "unmask" && args.size() == 1) {
        return UiStep([](UIManager& m) { m.InactiveMask(); });
    }
    if (what == "popup" && args.size() >= 2) {
        // Words are joined by single spaces as in expect, but surrounding quotes stay part of the
        // toast.
        std::string text = args[1];
        for (std::size_t i = 2; i < args.size(); ++i) {
            text += " " + args[i];
        }
        return UiStep([text](UIManager& m) { m.Popup(text); });
    }
    throw ScenarioError(usage);
}

}  // namespace

void RegisterUIScenarioCommands(engine::ScenarioCommands& commands) {
    // "click" stands for the whole set: when it is present, a repeated call registers nothing.
    if (commands.Find("click") != nullptr) {
        return;
    }
    commands.Register("click", Click);
    commands.Register("ui", Ui);
    commands.Register("expect", Expect);
}

}  // namespace GameFramework
