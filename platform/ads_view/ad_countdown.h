#pragma once
// The rewarded panel's countdown: shows the whole seconds left until the reward time on the
// unscaled clock (the game may be paused under the ad), then that the time is reached.

#include "engine/core/component.h"
#include "engine/ui/text.h"

#include <string>

namespace ads::view {

// "Reward in 5 s" while time is left (whole seconds, rounded up), then "Reward time reached".
std::string CountdownText(double secondsLeft);

class AdCountdown : public engine::ScriptBehaviour {
  public:
    AdCountdown();

    double deadline = 0.0;  // engine unscaled time at which the reward is earned
    engine::Ref<engine::Text> label;

    // Writes the current text now (also done every frame).
    void Refresh();
    void VisitFields(engine::FieldVisitor& visitor) override;

  protected:
    void Update() override { Refresh(); }
};

}  // namespace ads::view
