/*
 * Tells the engine which component types and asset files content may use. Each loader turns a
 * file's bytes into an asset and throws std::runtime_error when the decoder returns nothing, so a
 * loader that returns has produced an asset. RegisterEngineAssetLoaders ties the loaders to file
 * extensions, while RegisterEngineComponentTypes fills the component registry once per process.
 */
#include "engine/content/engine_content.h"

#include "engine/assets/asset_loaders.h"
#include "engine/assets/builtin_types.h"
#include "engine/assets/content_error.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

// A view, not a copy: it is valid only as long as the file's bytes are.
std::span<const std::uint8_t> Bytes(const AssetFile& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()};
}

std::string NameOf(const AssetFile& file) {
    return std::string(file.path);
}

// Sprite settings the bundler writes next to each image; absent settings keep the defaults.
std::shared_ptr<Asset> LoadSprite(const AssetFile& file) {
    // These defaults hold for an image without settings and for each setting that is absent or has
    // the wrong shape, such as a pivot with three numbers.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    SpriteBorder border;
    if (!file.meta.empty()) {
        // With exceptions turned off, malformed JSON yields a discarded value. That is not an
        // object either, so broken text and a valid non-object such as a list end in the same
        // error.
        auto meta = nlohmann::json::parse(file.meta, nullptr, false);
        if (!meta.is_object()) {
            throw std::runtime_error("the sprite settings are not a JSON object");
        }
        if (auto p = meta.find("pivot"); p != meta.end() && p->is_array() && p->size() == 2) {
            // The array's length is checked but not its elements: a pivot of two strings makes get
            // throw the JSON library's own type error.
            pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        }
        if (auto u = meta.find("pixelsPerUnit"); u != meta.end() && u->is_number()) {
            pixelsPerUnit = u->get<float>();
            // Tested after the narrowing to float, so a tiny value such as 1e-50, which becomes 0,
            // is refused along with 0 and negatives.
            if (!(pixelsPerUnit > 0))
                throw std::runtime_error("pixelsPerUnit must be above 0");
        }
        if (auto b = meta.find("border"); b != meta.end() && b->is_array() && b->size() == 4) {
            // The four numbers fill SpriteBorder in the order they are written, so the settings
            // must follow the order of its fields.
            border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                      (*b)[3].get<float>()};
        }
    }
    // The settings are read first, so bad ones fail before any time goes into decoding the image.
    auto texture = Texture2D::FromEncoded(Bytes(file), NameOf(file));
    if (!texture) {
        throw std::runtime_error("the image cannot be decoded");
    }
    return Sprite::Whole(std::move(texture), pivot, pixelsPerUnit, border);
}

// One loader serves both sound extensions; the extension is not passed on separately, only the
// bytes and the path as a name.
std::shared_ptr<Asset> LoadClip(const AssetFile& file) {
    auto clip = AudioClip::FromMemory(Bytes(file), NameOf(file));
    if (!clip) {
        throw std::runtime_error("the sound is neither WAV nor Ogg Vorbis");
    }
    return clip;
}

std::shared_ptr<Asset> LoadFont(const AssetFile& file) {
    auto font = Font::FromMemory(Bytes(file), NameOf(file));
    if (!font) {
        throw std::runtime_error("the font cannot be read");
    }
    return font;
}

}  // namespace

void RegisterEngineComponentTypes() {
    // The static's initialiser runs on the first call only, and the language makes other threads
    // wait for it to finish. A new engine component type that content should name belongs in this
    // list.
    static const bool done = [] {
        EnsureEngineTypesRegistered();
        ComponentRegistry::EnsureRegistered<RectTransform>();
        ComponentRegistry::EnsureRegistered<SpriteRenderer>();
        ComponentRegistry::EnsureRegistered<LineRenderer>();
        ComponentRegistry::EnsureRegistered<ParticleEmitter>();
        ComponentRegistry::EnsureRegistered<Canvas>();
        ComponentRegistry::EnsureRegistered<CanvasGroup>();
        ComponentRegistry::EnsureRegistered<Image>();
        ComponentRegistry::EnsureRegistered<Text>();
        ComponentRegistry::EnsureRegistered<Button>();
        ComponentRegistry::EnsureRegistered<EventSystem>();
        ComponentRegistry::EnsureRegistered<AudioSource>();
        ComponentRegistry::EnsureRegistered<Rigidbody2D>();
        ComponentRegistry::EnsureRegistered<BoxCollider2D>();
        ComponentRegistry::EnsureRegistered<CircleCollider2D>();
        ComponentRegistry::EnsureRegistered<PolygonCollider2D>();
        return true;
    }();
    (void)done;
}

void RegisterEngineAssetLoaders() {
    // Unlike the component types, these calls have no guard and run each time. The extensions are
    // given with their dot.
    AssetLoaders::Register(".png", LoadSprite);
    AssetLoaders::Register(".wav", LoadClip);
    AssetLoaders::Register(".ogg", LoadClip);
    AssetLoaders::Register(".ttf", LoadFont);
}

void RegisterEngineContent() {
    RegisterEngineComponentTypes();
    RegisterEngineAssetLoaders();
}

}  // namespace engine
