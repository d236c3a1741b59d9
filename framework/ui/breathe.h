#pragma once
// An image that keeps swelling and brightening, then settling: alpha 0.8 -> 1 with scale 1 -> 1.1
// in 0.8 s, then back in 0.8 s, forever. Its colour becomes white at alpha 0.8 at creation.

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace GameFramework {

class Breathe : public engine::ScriptBehaviour {
  protected:
    void Awake() override;

  private:
    engine::Ref<engine::Image> m_Image;
};

}  // namespace GameFramework
