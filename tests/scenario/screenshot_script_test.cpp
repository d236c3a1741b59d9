// A scripted stroke in a blank scene, photographed through the `screenshot` command: the stroke's
// pixels must be where its world coordinates say.
#include <gtest/gtest.h>

#include "app/builtin_commands.h"
#include "app/scenario_script.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "run_vantle.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

// Follows the pointer while it is held, adding a point per frame: the least a drawing needs.
class Scribble : public engine::ScriptBehaviour {
  protected:
    void Update() override {
        if (!engine::Input::GetMouseButton(0))
            return;
        engine::Vec3 pointer = engine::Input::mousePosition();
        pointer.z = 10.0f;
        engine::Vec3 world = engine::Camera::main()->ScreenToWorldPoint(pointer);
        auto* line = GetComponent<engine::LineRenderer>();
        auto points = line->positions();
        points.push_back(world);
        line->SetPositions(points);
    }
};

struct Pixel {
    Uint8 r, g, b;
};

Pixel PixelAt(SDL_Surface* image, int x, int yFromTop) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
    const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + yFromTop * rgb->pitch + x * 3;
    Pixel px{p[0], p[1], p[2]};
    SDL_FreeSurface(rgb);
    return px;
}

TEST(ScreenshotScript, DrawnLineLandsWhereItsWorldCoordinatesSay) {
    engine::ScenarioCommands commands;
    vantle::RegisterBuiltinCommands(commands);
    scenario_test::TempDir dir;
    engine::Engine engine;  // 540 x 960: the 10-unit-high view makes one unit 96 pixels
    engine.Service<engine::RenderSystem>();
    engine::GameObject& camObject = engine::GameObject::Create("Main Camera");
    camObject.SetTag("MainCamera");
    camObject.AddComponent<engine::Camera>().backgroundColor = engine::Color::black();
    camObject.transform().SetPosition({0, 0, -10});
    engine::GameObject& pen = engine::GameObject::Create("Pen");
    auto& line = pen.AddComponent<engine::LineRenderer>();
    line.SetWidth(0.2f);
    line.SetColor({1, 0, 0, 1});
    pen.AddComponent<Scribble>();

    auto shot = (dir.path() / "shot.png").string();
    auto script = vantle::ScenarioScript::Parse("draw -2,1 0,1 2,1\nscreenshot " + shot + "\n",
                                                "draw.txt", commands);
    while (script.Advance())
        engine.Frame(1.0 / 60.0);

    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    // World (x, 1) is screen row 480 - 96 = 384 from the top; x = -2..2 spans 78..462.
    for (int x : {100, 270, 440}) {
        Pixel on = PixelAt(image, x, 384);
        EXPECT_GT(on.r, 200) << "x " << x;
        EXPECT_LT(on.g, 60) << "x " << x;
    }
    for (auto [x, y] : {std::pair{270, 480}, {270, 330}, {30, 384}, {510, 384}}) {
        Pixel off = PixelAt(image, x, y);
        EXPECT_LT(off.r, 60) << x << "," << y;
    }
    SDL_FreeSurface(image);
}

}  // namespace
