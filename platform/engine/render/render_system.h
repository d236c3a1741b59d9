#pragma once
// The engine's drawing pipeline, one per Engine (Engine::Current().Service<RenderSystem>()).
//
// At the Render stage of each frame it advances animated drawables (particles) and, when a window
// is attached, draws the frame into it and presents it: the screen's picture scaled to fit the
// window (engine/core/picture_fit.h), dark bars on the other sides. Headless runs draw nothing
// except on a screenshot request. Draw order: the camera's background, world drawables sorted by
// sorting layer, order and creation; then screen-overlay canvases by sort order; then overlay
// drawers.
//
// The host app calls AttachWindow once its SDL window exists and must destroy the engine (or call
// DetachWindow) before it destroys the window. Making the service installs the screenshot
// provider (engine::SetScreenshotProvider) for the engine's lifetime.

#include "engine/core/engine.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_target.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;

namespace engine {

class RenderSystem final : public EngineService {
  public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    static RenderSystem& Current() { return Engine::Current().Service<RenderSystem>(); }

    // Makes the window's renderer; from then on every frame is drawn to it and presented.
    // Throws engine::Exception when SDL cannot make a renderer for the window.
    void AttachWindow(SDL_Window* window);
    void DetachWindow();
    bool hasWindow() const { return window_ != nullptr; }
    // Whether presenting waits for the display's refresh.
    bool presentsWithVsync() const;
    // Draws the current state into the window and presents it, without running a frame (a
    // paused game whose window was uncovered or resized). Nothing without a window.
    void Repaint();

    // Draws the current state of the scenes into `target`.
    void DrawFrame(RenderTarget& target);
    // Writes the current state as PNG: headless, drawn by the software renderer at
    // Screen::width() x height(); with a window, what the window shows, at its size, bars
    // included. False with a reason.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // The last screenshot's pixels (kept between requests); null before the first.
    SoftwareTarget* lastScreenshot() const { return screenshot_.get(); }

    // Extra drawing after the interface layer (test panels and such), in `order`.
    using OverlayDrawer = std::function<void(DrawContext&)>;
    int AddOverlay(OverlayDrawer drawer, int order = 0);
    void RemoveOverlay(int id);

    // Work run once per frame at the Render stage, windowed or not, before drawing.
    int AddTicker(std::function<void()> tick);
    void RemoveTicker(int id);

  private:
    struct Overlay {
        int id;
        int order;
        OverlayDrawer draw;
    };
    void OnRenderStage();
    void DrawIntoWindow();
    bool SaveWindowPixels(const std::string& path, std::string& error);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderTarget> windowTarget_;
    std::unique_ptr<SoftwareTarget> screenshot_;
    std::vector<Overlay> overlays_;
    std::vector<std::pair<int, std::function<void()>>> tickers_;
    int nextId_ = 1;
};

}  // namespace engine
