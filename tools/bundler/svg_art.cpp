/*
 * Draws an SVG into a PNG sprite, with its settings as JSON beside it. RasteriseSvg first reads
 * the size, pivot and border from the root tag by a light text scan, then SDL_image draws the
 * picture at that size and encodes it into memory. Each step returns early with its error set. The
 * caller's Sprite is written only once the last step that reports an error has succeeded, so a
 * failed call leaves it as it was.
 */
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
    // Without a closing '>' the rest of the text is taken as the tag.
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
        // A value without quotes ends the scan, and the attributes read so far are kept.
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            break;
        }
        char quote = tag[i++];
        std::size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) {
            break;
        }
        // emplace keeps the first value when a name occurs twice.
        attributes.emplace(std::move(name), std::string(tag.substr(i, close - i)));
        i = close + 1;
    }
    return attributes;
}

// Reads numbers separated by white space and accepts them only if there are exactly `count` and
// nothing else follows. "100px" fails, since reading stops at the "p" before the end of the text.
// `out` is overwritten even on failure, so it must not be used then.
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

// Lets SurfacePtr free the surface on every way out of the functions below.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// What the root tag says of the sprite.
struct SpriteLayout {
    long width = 0;  // pixels
    long height = 0;
    // These defaults survive when the tag lacks the attribute, because ReadLayout calls Numbers
    // only for one that is present.
    std::vector<float> pivot{0.5f, 0.5f};
    std::vector<float> border{0, 0, 0, 0};
};

// width and height in pixels, from the units the tag gives them in.
bool ReadPixelSize(std::map<std::string, std::string>& attributes, SpriteLayout& layout,
                   std::string& error) {
    std::string units = attributes.contains("data-units") ? attributes["data-units"] : "world";
    if (units != "world" && units != "px") {
        error = "data-units must be \"world\" or \"px\"";
        return false;
    }
    std::vector<float> width;
    std::vector<float> height;
    // operator[] adds an empty text for a missing attribute, which Numbers rejects, so a missing
    // width or height gets the same error as a malformed one. This is also why the map is not
    // const.
    if (!Numbers(attributes["width"], 1, width) || !Numbers(attributes["height"], 1, height)) {
        error = "width and height must be plain numbers";
        return false;
    }
    float scale = units == "world" ? kPixelsPerUnit : 1.0f;
    // Rounded to the nearest pixel: 1.28 world units give 128, while 0.004 gives 0 and is turned
    // down below. At 100 pixels per unit the limit of 4096 is 40.96 units.
    layout.width = std::lround(width[0] * scale);
    layout.height = std::lround(height[0] * scale);
    if (layout.width < 1 || layout.height < 1 || layout.width > kMaxSpritePixels ||
        layout.height > kMaxSpritePixels) {
        error = fmt::format("the sprite would be {}x{} px (1 to {} per side)", layout.width,
                            layout.height, kMaxSpritePixels);
        return false;
    }
    return true;
}

bool ReadLayout(std::string_view svg, SpriteLayout& layout, std::string& error) {
    auto attributes = RootAttributes(svg);
    if (attributes.empty()) {
        error = "no <svg> element";
        return false;
    }
    if (!ReadPixelSize(attributes, layout, error)) {
        return false;
    }
    // Tested for presence first, as the attribute is optional; once present, it has to be well
    // formed.
    if (attributes.contains("data-pivot") && !Numbers(attributes["data-pivot"], 2, layout.pivot)) {
        error = "data-pivot must be two numbers";
        return false;
    }
    if (attributes.contains("data-border") &&
        !Numbers(attributes["data-border"], 4, layout.border)) {
        error = "data-border must be four numbers";
        return false;
    }
    return true;
}

// The stream reads straight from `svg` without copying it. The loader does not close the stream,
// so it is closed here whether or not drawing worked. The casts lose nothing, as ReadPixelSize has
// limited both sides.
SurfacePtr Draw(std::string_view svg, const SpriteLayout& layout, std::string& error) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surface(
        IMG_LoadSizedSVG_RW(in, static_cast<int>(layout.width), static_cast<int>(layout.height)));
    SDL_RWclose(in);
    if (!surface) {
        error = std::string("the SVG could not be drawn: ") + IMG_GetError();
    }
    return surface;
}

bool EncodePng(SDL_Surface& surface, std::vector<std::byte>& png, std::string& error) {
    // PNG output stays well under twice the raw pixels.
    std::vector<std::byte> buffer(
        static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h) * 8 + 65536);
    SDL_RWops* dst = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, because its position afterwards is the length of
    // the PNG and has to be read before the close.
    int saved = IMG_SavePNG_RW(&surface, dst, 0);
    Sint64 length = SDL_RWtell(dst);
    SDL_RWclose(dst);
    if (saved != 0 || length <= 0) {
        error = std::string("the PNG could not be written: ") + IMG_GetError();
        return false;
    }
    // Cuts off the unused end of the buffer, which would otherwise travel along as trailing zeros.
    buffer.resize(static_cast<std::size_t>(length));
    png = std::move(buffer);
    return true;
}

}  // namespace

bool RasteriseSvg(std::string_view svg, Sprite& out, std::string& error) {
    SpriteLayout layout;
    if (!ReadLayout(svg, layout, error)) {
        return false;
    }
    SurfacePtr surface = Draw(svg, layout, error);
    if (!surface || !EncodePng(*surface, out.png, error)) {
        return false;
    }
    out.width = static_cast<int>(layout.width);
    out.height = static_cast<int>(layout.height);
    // pixelsPerUnit is the same constant even for art sized in "px"; the units only affect how
    // width and height are read. The JSON object keeps its keys sorted, so equal settings give
    // equal text.
    out.meta =
        nlohmann::json{
            {"pixelsPerUnit", kPixelsPerUnit}, {"pivot", layout.pivot}, {"border", layout.border}}
            .dump();
    return true;
}

}  // namespace vantle::bundler
