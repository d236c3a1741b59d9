/*
 * Draws the game's frame at each Render stage and on request for screenshots. The stage hook runs
 * the tickers, then repaints the window if one is attached. Window and screenshot drawing both end
 * in DrawFrame, which collects drawables from two scenes, sorts them by key, draws them and puts
 * the overlays on top. Without a window the tickers still run, and screenshots use a software
 * target kept between calls.
 */
#include "engine/render/render_system.h"

#include "engine/core/application.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/picture_fit.h"
#include "engine/core/scenario.h"
#include "engine/render/drawable.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace engine {
namespace {

struct Collected {
    DrawKey key;
    Drawable* drawable;
};

// Walks the object tree depth first. An inactive object hides its whole subtree, whereas a
// disabled behaviour hides only itself.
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
        // A drawable can leave itself out of the frame by returning false, as an emitter without
        // particles does.
        if (drawable->GetDrawKey(key)) {
            out.push_back({key, drawable});
        }
    }
    for (const Transform* child : go.transform().children()) {
        CollectTree(child->gameObject(), out);
    }
}

// Compares pass, then layer, order and serial. std::sort doesn't keep equal items in place, so the
// serial is what settles the order of drawables that match in the other three.
bool DrawsBefore(const Collected& x, const Collected& y) {
    return std::tie(x.key.pass, x.key.layer, x.key.order, x.key.serial) <
           std::tie(y.key.pass, y.key.layer, y.key.order, y.key.serial);
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(Stage::Render, [this] { OnRenderStage(); });
    SetScreenshotProvider([this](const std::string& path, std::string& error) {
        return SaveScreenshot(path, error);
    });
}

// Both registrations hold callbacks that capture `this`, so they must be withdrawn before the
// object goes.
RenderSystem::~RenderSystem() {
    engine_.RemoveStageHook(hook_);
    SetScreenshotProvider({});
}

void RenderSystem::AttachWindow(SDL_Window* window) {
    // The old target goes first, as SDL refuses a second renderer for a window that still has one.
    // Passing null therefore just detaches.
    DetachWindow();
    if (window == nullptr) {
        return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    // A positive target frame rate leaves vsync off. The flag is only a request, so
    // presentsWithVsync asks the renderer what it really got.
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
    // The stable sort keeps overlays of equal order in the sequence they were added, so the later
    // one is drawn on top.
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
    // Only empties the slot, so the indices in OnRenderStage stay valid when a ticker removes
    // itself or another. An unknown id changes nothing.
    for (auto& [tickerId, tick] : tickers_) {
        if (tickerId == id) {
            tick = nullptr;  // removed from the list after the pass; tickers may remove themselves
        }
    }
}

void RenderSystem::OnRenderStage() {
    // Uses an index and reads the size again each time because a ticker may add tickers, which can
    // move the vector's storage; those added run in this same pass.
    for (std::size_t i = 0; i < tickers_.size(); ++i) {
        // Calls a copy, so the function stays alive even if its slot is emptied or moved while it
        // runs.
        if (auto tick = tickers_[i].second) {
            tick();
        }
    }
    std::erase_if(tickers_, [](const auto& t) { return !t.second; });
    // Painting follows the tickers, so the frame shows the state they have just advanced.
    Repaint();
}

bool RenderSystem::presentsWithVsync() const {
    SDL_RendererInfo info;
    return windowTarget_ != nullptr && SDL_GetRendererInfo(windowTarget_->sdl(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void RenderSystem::Repaint() {
    if (windowTarget_ == nullptr) {
        return;
    }
    DrawIntoWindow();
    SDL_RenderPresent(windowTarget_->sdl());
}

void RenderSystem::DrawIntoWindow() {
    SDL_Renderer* r = windowTarget_->sdl();
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(r, &outputWidth, &outputHeight);
    PixelSize screen{Screen::width(), Screen::height()};
    PictureFit fit = FitPicture(screen, {outputWidth, outputHeight});
    // A viewport set at scale 1 is in output pixels; the scale set after it applies inside it.
    SDL_RenderSetScale(r, 1.0f, 1.0f);
    // The whole output is cleared to black first, so whatever the fitted picture doesn't cover
    // shows as black borders.
    SDL_RenderSetViewport(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // With no picture to show, the window stays black and the divisions below are skipped.
    if (fit.empty()) {
        return;
    }
    SDL_Rect picture{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderSetViewport(r, &picture);
    // Lets drawing code keep working in screen pixels: a screen 800 wide shown 1600 wide gets a
    // horizontal scale of 2.
    SDL_RenderSetScale(r, static_cast<float>(fit.width) / static_cast<float>(screen.width),
                       static_cast<float>(fit.height) / static_cast<float>(screen.height));
    windowTarget_->SetDrawingSize(screen.width, screen.height);
    DrawFrame(*windowTarget_);
}

void RenderSystem::DrawFrame(RenderTarget& target) {
    const Camera* camera = Camera::main();
    DrawContext context(target, camera);
    context.Clear(camera != nullptr ? camera->backgroundColor : Color::black());

    static std::vector<Collected> items;  // reused each frame; drawing is main-thread only
    items.clear();
    // Both scenes go into one list, so objects of the persistent scene are sorted among the others
    // rather than always drawn above them.
    for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            CollectTree(*root, items);
        }
    }
    std::sort(items.begin(), items.end(), DrawsBefore);
    for (const Collected& item : items) {
        item.drawable->Draw(context);
    }
    // Overlays take no part in the key sort and come after every drawable.
    for (const Overlay& overlay : overlays_) {
        overlay.draw(context);
    }
    target.EndFrame();
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) {
    // With a window the image has the size of the window's output; without one it has the size of
    // the screen.
    if (windowTarget_ != nullptr) {
        return SaveWindowPixels(path, error);
    }
    int w = Screen::width();
    int h = Screen::height();
    if (w <= 0 || h <= 0) {
        error = "The screen has no size to draw.";
        return false;
    }
    try {
        // The target is reused while the size matches. Resetting it first frees the old pixels
        // before new ones are allocated, and leaves the pointer null if construction throws.
        if (screenshot_ == nullptr || screenshot_->width() != w || screenshot_->height() != h) {
            screenshot_.reset();
            screenshot_ = std::make_unique<SoftwareTarget>(w, h);
        }
        // Anything thrown while drawing becomes an error text and false, so a failed screenshot
        // doesn't interrupt the caller.
        DrawFrame(*screenshot_);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return screenshot_->SavePng(path, error);
}

// Drawn into the window's back buffer and read back before any present; the next frame draws
// over it.
bool RenderSystem::SaveWindowPixels(const std::string& path, std::string& error) {
    SDL_Renderer* r = windowTarget_->sdl();
    try {
        DrawIntoWindow();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Undoes the viewport and scale left by DrawIntoWindow, so the read covers the whole output,
    // borders included.
    SDL_RenderSetScale(r, 1.0f, 1.0f);
    SDL_RenderSetViewport(r, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    // The unique_ptr frees the surface on each way out.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    // The null test must come first, because the read uses the surface's pixels and pitch.
    if (pixels == nullptr || SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                  pixels->pixels, pixels->pitch) != 0) {
        error = std::string("Could not read the window's pixels: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        error = std::string("Could not write '") + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
