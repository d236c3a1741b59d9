/*
 * Keeps a label showing the time left until a deadline. Each refresh works it out afresh from the
 * engine's clock instead of counting down, so slow frames add no drift.
 */
#include "ads_view/ad_countdown.h"

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"

#include <fmt/format.h>

#include <cmath>

namespace ads::view {

std::string CountdownText(double secondsLeft) {
    // Written as a negation so that NaN also ends here and never reaches the integer cast below.
    if (!(secondsLeft > 0.0)) {
        return "Reward time reached";
    }
    // Rounding up means 4.2 shows 5 and 0.1 shows 1; "0 s" is never shown.
    return fmt::format("Reward in {} s", static_cast<long long>(std::ceil(secondsLeft)));
}

AdCountdown::AdCountdown() {
    engine::ComponentRegistry::EnsureRegistered<AdCountdown>();
}

void AdCountdown::Refresh() {
    if (engine::Text* text = label.Get()) {
        text->text = CountdownText(deadline - engine::Engine::Current().time().unscaledTime);
    }
}

void AdCountdown::VisitFields(engine::FieldVisitor& visitor) {
    ScriptBehaviour::VisitFields(visitor);
    Field(visitor, "deadline", deadline);
    Field(visitor, "label", label);
}

}  // namespace ads::view
