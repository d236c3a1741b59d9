/*
 * Builds one endless tween sequence in Awake that runs an image's alpha and scale together, out
 * and then back.
 */
#include "framework/ui/breathe.h"

#include "engine/core/game_object.h"

#include "tween/shortcuts.h"

namespace GameFramework {
namespace {

constexpr float kHalfBreath = 0.8f;

}  // namespace

void Breathe::Awake() {
    m_Image = GetComponent<engine::Image>();
    m_Image->color = engine::Color{1.0f, 1.0f, 1.0f, 0.8f};
    // The closures below copy this reference and test it on each call, so once the image is gone
    // they read 0 and write nothing.
    engine::Ref<engine::Image> image = m_Image;
    auto fade = [this, image](float to) {
        return tween::To<float>([image] { return image ? image->color.a : 0.0f; },
                                [image](float a) {
                                    if (engine::Image* i = image.Get()) {
                                        i->color.a = a;
                                    }
                                },
                                to, kHalfBreath)
            .SetLink(*this);
    };
    // Join runs the scale beside the fade appended just before it, so one loop lasts 0.8 + 0.8 =
    // 1.6 s.
    tween::NewSequence()
        .Append(fade(1.0f))
        .Join(tween::Scale(transform(), 1.1f, kHalfBreath))
        .Append(fade(0.8f))
        .Join(tween::Scale(transform(), 1.0f, kHalfBreath))
        .SetLoops(-1);
}

}  // namespace GameFramework
