#include "engine/render/render_system.h"

#include "engine/core/application.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scenario.h"
#include "engine/render/drawable.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

RenderSystem*& InstalledProvider() {
    static RenderSystem* owner = nullptr;
    return owner;
}

struct Collected {
    DrawKey key;
    Drawable* drawable;
};

void CollectTree(const GameObject& go, std::vector<Collected>& out) {
    if (!go.activeSelf()) {
        return;
    }
    for (const auto& component : go.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable == nullptr) {
            continue;
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            behaviour != nullptr && !behaviour->enabled()) {
            continue;
        }
        DrawKey key;
        if (drawable->GetDrawKey(key)) {
            out.push_back({key, drawable});
        }
    }
    for (const Transform* child : go.transform().children()) {
        CollectTree(child->gameObject(), out);
    }
}

bool DrawsBefore(const Collected& x, const Collected& y) {
    return std::tie(x.key.pass, x.key.layer, x.key.order, x.key.serial) <
           std::tie(y.key.pass, y.key.layer, y.key.order, y.key.serial);
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(Stage::Render, [this] { OnRenderStage(); });
    InstalledProvider() = this;
    SetScreenshotProvider([this](const std::string& path, std::string& error) {
        return SaveScreenshot(path, error);
    });
}

RenderSystem::~RenderSystem() {
    engine_.RemoveStageHook(hook_);
    if (InstalledProvider() == this) {
        InstalledProvider() = nullptr;
        SetScreenshotProvider({});
    }
}

void RenderSystem::AttachWindow(SDL_Window* window) {
    DetachWindow();
    if (window == nullptr) {
        return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (Application::targetFrameRate() <= 0) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer for the window (") + SDL_GetError() +
                     "); drawing in software.");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        throw Exception(std::string("Could not make a renderer for the window: ") + SDL_GetError());
    }
    windowTarget_ = std::make_unique<RenderTarget>(renderer, true);
    window_ = window;
}

void RenderSystem::DetachWindow() {
    windowTarget_.reset();
    window_ = nullptr;
}

int RenderSystem::AddOverlay(OverlayDrawer drawer, int order) {
    int id = nextId_++;
    overlays_.push_back({id, order, std::move(drawer)});
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

int RenderSystem::AddTicker(std::function<void()> tick) {
    int id = nextId_++;
    tickers_.emplace_back(id, std::move(tick));
    return id;
}

void RenderSystem::RemoveTicker(int id) {
    for (auto& [tickerId, tick] : tickers_) {
        if (tickerId == id) {
            tick = nullptr;  // removed from the list after the pass; tickers may remove themselves
        }
    }
}

void RenderSystem::OnRenderStage() {
    for (std::size_t i = 0; i < tickers_.size(); ++i) {
        if (auto tick = tickers_[i].second) {
            tick();
        }
    }
    std::erase_if(tickers_, [](const auto& t) { return !t.second; });
    if (windowTarget_ == nullptr) {
        return;
    }
    SDL_Renderer* r = windowTarget_->sdl();
    int lw = 0;
    int lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (lw != Screen::width() || lh != Screen::height()) {
        SDL_RenderSetLogicalSize(r, Screen::width(), Screen::height());
    }
    DrawFrame(*windowTarget_);
    SDL_RenderPresent(r);
}

void RenderSystem::DrawFrame(RenderTarget& target) {
    const Camera* camera = Camera::main();
    DrawContext context(target, camera);
    context.Clear(camera != nullptr ? camera->backgroundColor : Color::black());

    static std::vector<Collected> items;  // reused each frame; drawing is main-thread only
    items.clear();
    for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            CollectTree(*root, items);
        }
    }
    std::sort(items.begin(), items.end(), DrawsBefore);
    for (const Collected& item : items) {
        item.drawable->Draw(context);
    }
    for (const Overlay& overlay : overlays_) {
        overlay.draw(context);
    }
    target.EndFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) {
    int w = Screen::width();
    int h = Screen::height();
    if (w <= 0 || h <= 0) {
        error = "The screen has no size to draw.";
        return false;
    }
    try {
        if (screenshot_ == nullptr || screenshot_->width() != w || screenshot_->height() != h) {
            screenshot_.reset();
            screenshot_ = std::make_unique<SoftwareTarget>(w, h);
        }
        DrawFrame(*screenshot_);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return screenshot_->SavePng(path, error);
}

}  // namespace engine
