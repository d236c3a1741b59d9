#pragma once
// Base of the world renderers: a behaviour with a sorting layer and an order in it.

#include "engine/core/component.h"
#include "engine/render/drawable.h"

#include <string>

namespace engine {

class Renderer : public Behaviour, public Drawable {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    bool GetDrawKey(DrawKey& key) const override;
    void VisitFields(FieldVisitor& visitor) override;

  protected:
    Renderer();
    void Awake() override;

  private:
    std::uint64_t serial_ = 0;
};

}  // namespace engine
