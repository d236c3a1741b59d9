#include "engine/render/renderer.h"

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"

namespace engine {

std::uint64_t Drawable::NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}

Renderer::Renderer() : serial_(NextSerial()) {}

void Renderer::Awake() {
    // A scene that draws needs the render system, also for screenshots of headless runs.
    Engine::Current().Service<RenderSystem>();
}

bool Renderer::GetDrawKey(DrawKey& key) const {
    key = {DrawPass::World, SortingLayer::RankOf(sortingLayerName), sortingOrder, serial_};
    return true;
}

void Renderer::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Field(visitor, "sortingLayerName", sortingLayerName);
    Field(visitor, "sortingOrder", sortingOrder);
}

}  // namespace engine
