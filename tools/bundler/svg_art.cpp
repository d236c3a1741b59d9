#include "tools/bundler/svg_art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>

namespace vantle::bundler {
namespace {

// The attributes of the root <svg ...> tag: name="value" pairs (single quotes too).
std::map<std::string, std::string> RootAttributes(std::string_view svg) {
    std::map<std::string, std::string> attributes;
    std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) {
        return attributes;
    }
    std::size_t end = svg.find('>', start);
    std::string_view tag =
        svg.substr(start + 4, end == std::string_view::npos ? end : end - start - 4);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && isSpace(tag[i])) {
            ++i;
        }
        std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !isSpace(tag[i])) {
            ++i;
        }
        std::string name(tag.substr(nameStart, i - nameStart));
        while (i < tag.size() && isSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            ++i;
            continue;  // a bare word or "/": no value
        }
        ++i;
        while (i < tag.size() && isSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            break;
        }
        char quote = tag[i++];
        std::size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) {
            break;
        }
        attributes.emplace(std::move(name), std::string(tag.substr(i, close - i)));
        i = close + 1;
    }
    return attributes;
}

bool Numbers(const std::string& text, std::size_t count, std::vector<float>& out) {
    std::istringstream in(text);
    out.clear();
    float value = 0;
    while (in >> value) {
        if (!std::isfinite(value)) {
            return false;
        }
        out.push_back(value);
    }
    return in.eof() && out.size() == count;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

bool RasteriseSvg(std::string_view svg, Sprite& out, std::string& error) {
    auto attributes = RootAttributes(svg);
    if (attributes.empty()) {
        error = "no <svg> element";
        return false;
    }
    std::string units = attributes.contains("data-units") ? attributes["data-units"] : "world";
    if (units != "world" && units != "px") {
        error = "data-units must be \"world\" or \"px\"";
        return false;
    }
    std::vector<float> width;
    std::vector<float> height;
    if (!Numbers(attributes["width"], 1, width) || !Numbers(attributes["height"], 1, height)) {
        error = "width and height must be plain numbers";
        return false;
    }
    float scale = units == "world" ? kPixelsPerUnit : 1.0f;
    long w = std::lround(width[0] * scale);
    long h = std::lround(height[0] * scale);
    if (w < 1 || h < 1 || w > kMaxSpritePixels || h > kMaxSpritePixels) {
        error =
            fmt::format("the sprite would be {}x{} px (1 to {} per side)", w, h, kMaxSpritePixels);
        return false;
    }
    std::vector<float> pivot{0.5f, 0.5f};
    if (attributes.contains("data-pivot") && !Numbers(attributes["data-pivot"], 2, pivot)) {
        error = "data-pivot must be two numbers";
        return false;
    }
    std::vector<float> border{0, 0, 0, 0};
    if (attributes.contains("data-border") && !Numbers(attributes["data-border"], 4, border)) {
        error = "data-border must be four numbers";
        return false;
    }

    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        IMG_LoadSizedSVG_RW(in, static_cast<int>(w), static_cast<int>(h)));
    SDL_RWclose(in);
    if (!surface) {
        error = std::string("the SVG could not be drawn: ") + IMG_GetError();
        return false;
    }
    // PNG output stays well under twice the raw pixels.
    std::vector<std::byte> buffer(static_cast<std::size_t>(w * h) * 8 + 65536);
    SDL_RWops* dst = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    int saved = IMG_SavePNG_RW(surface.get(), dst, 0);
    Sint64 length = SDL_RWtell(dst);
    SDL_RWclose(dst);
    if (saved != 0 || length <= 0) {
        error = std::string("the PNG could not be written: ") + IMG_GetError();
        return false;
    }
    buffer.resize(static_cast<std::size_t>(length));
    out.png = std::move(buffer);
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.meta =
        nlohmann::json{{"pixelsPerUnit", kPixelsPerUnit}, {"pivot", pivot}, {"border", border}}
            .dump();
    return true;
}

}  // namespace vantle::bundler
