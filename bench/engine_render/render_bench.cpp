// Frame drawing at 1080x1920 with the software target and through a window's SDL renderer, and
// the interface hit query.
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

AppEnvironment Phone() {
    AppEnvironment env;
    env.screenWidth = 1080;
    env.screenHeight = 1920;
    return env;
}

std::shared_ptr<Sprite> Disc(int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4), 0);
    float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r;
            float dy = static_cast<float>(y) + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) {
                std::size_t i = static_cast<std::size_t>((y * size + x) * 4);
                px[i] = 230;
                px[i + 1] = 120;
                px[i + 2] = 40;
                px[i + 3] = 255;
            }
        }
    }
    return Sprite::Whole(Texture2D::FromPixels(size, size, px));
}

RectTransform& UiElementUnder(Transform& parent, Vec2 at, Vec2 size) {
    GameObject& go = GameObject::Create("element");
    auto& rt = go.AddComponent<RectTransform>();
    go.transform().SetParent(&parent, false);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
}

// An opaque picture the size of the screen, as a level's background is.
std::shared_ptr<Sprite> Backdrop() {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(1080 * 1920 * 4), 255);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>((i / 4 / 1080) * 255 / 1920);
    }
    return Sprite::Whole(Texture2D::FromPixels(1080, 1920, px));
}

// 200 sprites, a 300-point line and 60 interface elements (panels, buttons, labels), over an
// opaque full-screen background when asked. `rotatedShare` of the sprites (0..1) are turned,
// which takes the slower mapped blit instead of a straight copy.
void BuildScene(double rotatedShare, bool background = false) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 9.6f;
    if (background) {
        auto& backdrop = GameObject::Create("background").AddComponent<SpriteRenderer>();
        backdrop.sprite = Backdrop();
        backdrop.sortingOrder = -100;
    }
    auto sprite = Disc(64);
    for (int i = 0; i < 200; ++i) {
        GameObject& go = GameObject::Create("sprite");
        go.transform().SetPosition(
            {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.9f - 8.5f});
        if (static_cast<double>(i % 20) < rotatedShare * 20.0) {
            go.transform().SetRotationZ(static_cast<float>(i % 7 + 1) * 25.0f);
        }
        go.AddComponent<SpriteRenderer>().sprite = sprite;
    }
    GameObject& lineObject = GameObject::Create("line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.SetWidth(0.15f);
    line.SetColor({0.1f, 0.1f, 0.1f, 1});
    std::vector<Vec3> points;
    for (int i = 0; i < 300; ++i) {
        float t = static_cast<float>(i) / 299.0f;
        points.push_back({-4.5f + 9.0f * t, 3.0f * std::sin(t * 12.0f)});
    }
    line.SetPositions(points);

    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    Transform& root = canvasObject.transform();
    for (int p = 0; p < 20; ++p) {
        Vec2 at{static_cast<float>(p % 4) * 260.0f - 390.0f,
                static_cast<float>(p / 4) * 300.0f - 600.0f};
        RectTransform& panel = UiElementUnder(root, at, {240, 280});
        panel.gameObject().AddComponent<Image>().color = {1, 1, 1, 0.6f};
        RectTransform& button = UiElementUnder(panel, {0, -60}, {200, 80});
        button.gameObject().AddComponent<Image>().color = {0.2f, 0.6f, 1, 1};
        button.gameObject().AddComponent<Button>();
        RectTransform& label = UiElementUnder(panel, {0, 60}, {220, 60});
        auto& text = label.gameObject().AddComponent<Text>();
        text.text = "Level " + std::to_string(p + 1);
        text.alignment = TextAnchor::MiddleCenter;
    }
}

void BM_DrawFrameSoftware1080x1920(benchmark::State& state) {
    Engine engine(Phone());
    BuildScene(static_cast<double>(state.range(0)) / 100.0);
    SoftwareTarget target(1080, 1920);
    RenderSystem& rs = RenderSystem::Current();
    rs.DrawFrame(target);  // uploads textures and texts once
    for (auto _ : state) {
        rs.DrawFrame(target);
    }
}
// The argument: percent of the sprites that are rotated.
BENCHMARK(BM_DrawFrameSoftware1080x1920)->Arg(0)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

// A level's frame: the same over an opaque full-screen background.
void BM_DrawFrameSoftwareOverBackground1080x1920(benchmark::State& state) {
    Engine engine(Phone());
    BuildScene(static_cast<double>(state.range(0)) / 100.0, true);
    SoftwareTarget target(1080, 1920);
    RenderSystem& rs = RenderSystem::Current();
    rs.DrawFrame(target);
    for (auto _ : state) {
        rs.DrawFrame(target);
    }
}
BENCHMARK(BM_DrawFrameSoftwareOverBackground1080x1920)->Arg(25)->Unit(benchmark::kMillisecond);

// The on-screen path: the same scene through the window's SDL renderer, drawn and presented
// (Repaint) into a hidden 1080x1920 window. Which renderer SDL picks depends on the display:
// run it under the display the game uses (for example Xvfb, or SDL_VIDEODRIVER=dummy for
// SDL's software window renderer); the renderer's name is reported.
void BM_DrawFrameWindow1080x1920(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          1080, 1920, SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        state.SkipWithError(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    {
        Engine engine(Phone());
        BuildScene(static_cast<double>(state.range(0)) / 100.0, true);
        RenderSystem& rs = RenderSystem::Current();
        rs.AttachWindow(window);
        rs.Repaint();  // uploads textures and texts once
        for (auto _ : state) {
            rs.Repaint();
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(SDL_GetRenderer(window), &info) == 0) {
            state.SetLabel(info.name);
        }
        rs.DetachWindow();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_DrawFrameWindow1080x1920)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_RaycastAll200Elements(benchmark::State& state) {
    Engine engine(Phone());
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    for (int p = 0; p < 50; ++p) {
        Vec2 at{static_cast<float>(p % 5) * 200.0f - 400.0f,
                static_cast<float>(p / 5) * 180.0f - 800.0f};
        RectTransform& panel = UiElementUnder(canvasObject.transform(), at, {190, 170});
        panel.gameObject().AddComponent<Image>();
        for (int c = 0; c < 3; ++c) {
            RectTransform& child =
                UiElementUnder(panel, {0, static_cast<float>(c) * 50.0f - 50.0f}, {150, 40});
            child.gameObject().AddComponent<Image>();
        }
    }
    EventSystem* es = EventSystem::current();
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        es->RaycastAll({540, 960}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastAll200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
