/*
 * Turns SVG documents into measurements and bitmaps. The constructor parses the document for its
 * size, border and pivot, and so rejects an unfit one at once. Rasterize reads and parses it
 * again, puts a new opening tag with the wanted pixel size before the body, and converts the
 * result to premultiplied pixels. BitmapFor chooses the size to rasterise, or settles for a cached
 * bitmap of nearly that size.
 */
#include "engine/render/raster/Artwork.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include "base/Error.h"
#include "base/Math.h"
#include "base/Strings.h"

namespace zt {
namespace {

constexpr float MAX_SIDE = 4096;
constexpr float MAX_AREA = 2048 * 2048;
// A stand-in of another size is stretched or shrunk by no more than this.
constexpr float MAX_STRETCH = 1.15f;
constexpr float MAX_SHRINK = 1.7f;

[[noreturn]] void Fail(const std::string& path, std::string_view problem) {
    throw Error(ErrorKind::Content, fmt::format("art/{}.svg: {}", path, problem));
}

// Empty where the attribute is missing.
std::vector<float> ReadNumbers(const std::string& path, pugi::xml_attribute attribute, size_t count) {
    // Reading stops at the first word that is not a number, so "1 2 x 4" yields two numbers and
    // fails the count. An attribute that is present but empty fails too.
    std::vector<float> numbers;
    for (std::string_view word : Split(attribute.value(), " ,")) {
        auto number = ParseNumber<float>(word);
        if (!number) break;
        numbers.push_back(*number);
    }
    if (attribute && numbers.size() != count) Fail(path, fmt::format("{} needs {} numbers", attribute.name(), count));
    return numbers;
}

// The rasteriser understands a gradient's place within its shape only as percentages.
void GradientFractionsToPercentages(pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) GradientFractionsToPercentages(child);
    if (!std::string_view(node.name()).ends_with("Gradient")) return;
    // Here the numbers are coordinates, not fractions of the shape, so they must stay as they are.
    if (std::string_view(node.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        if (auto fraction = ParseNumber<float>(node.attribute(name).value())) {
            node.attribute(name).set_value(fmt::format("{}%", *fraction * 100).c_str());
        }
    }
}

struct StringWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

uint32_t Premultiply(const uint8_t* rgba, BitmapKind kind) {
    uint32_t red = rgba[0], green = rgba[1], blue = rgba[2], alpha = rgba[3];
    if (kind == BitmapKind::Silhouette) return Bitmap::WhiteWithAlpha(alpha);
    // The weights add up to 256, so the shift by 8 keeps white at 255.
    if (kind == BitmapKind::Greyscale) red = green = blue = (red * 77 + green * 150 + blue * 29) >> 8;
    // The arithmetic binds tighter than the shifts, and the shifts tighter than |. Red 200 at
    // alpha 128 gives 200 * 128 / 255 = 100, which then moves to bits 16 to 23.
    return alpha << 24 | red * alpha / 255 << 16 | green * alpha / 255 << 8 | blue * alpha / 255;
}

// For a wanted side of 100 pixels, one of 87 to 170 will do.
bool CanStandIn(float have, float want) { return want <= have * MAX_STRETCH && have <= want * MAX_SHRINK; }

// Up to the next half power of two.
int Bucket(int pixels) { return CeilToInt(std::exp2(std::ceil(std::log2(pixels) * 2) / 2)); }

// Up to the next of eight steps for each doubling, so that a pulse of a few percent crosses one or two.
float TurnedStep(float pixels) {
    constexpr float STEPS = 8;
    // For 100 pixels, log2 times 8 is about 53.15, which rounds up to 54, and 2^(54/8) rounds up
    // to 108. The 0.01 keeps a size that lies on a step, such as 64, from slipping to the next
    // through rounding error. Sizes up to 1 pass through, which also keeps 0 from the logarithm.
    return pixels > 1 ? std::ceil(std::exp2(std::ceil(std::log2(pixels) * STEPS - 0.01f) / STEPS)) : pixels;
}

} // namespace

Artwork::Parsed Artwork::Parse(std::string_view svg) const {
    pugi::xml_document document;
    if (auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        Fail(path, fmt::format("{} at byte {}", result.description(), result.offset));
    }
    pugi::xml_node root = document.child("svg");
    auto viewBox = ReadNumbers(path, root.attribute("viewBox"), 4);
    // The element's own width and height win; a missing one comes from the viewBox.
    Parsed parsed{.size = {root.attribute("width").as_float(viewBox.empty() ? 0 : viewBox[2]),
                           root.attribute("height").as_float(viewBox.empty() ? 0 : viewBox[3])}};
    // Put as a negation so that NaN fails as well, since comparing it gives false.
    if (!(parsed.size.x > 0 && parsed.size.y > 0))
        Fail(path, "the svg element needs a width and a height, or a viewBox");
    if (auto sides = ReadNumbers(path, root.attribute("data-border"), 4); !sides.empty()) {
        parsed.border = {sides[0], sides[1], sides[2], sides[3]};
    }
    if (auto point = ReadNumbers(path, root.attribute("data-pivot"), 2); !point.empty()) {
        parsed.pivot = {point[0], point[1]};
    }

    // The width and height are removed below, so a document without a viewBox gets one of that
    // size; otherwise its contents would not scale to the size that Rasterize asks for.
    if (viewBox.empty()) {
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", parsed.size.x, parsed.size.y).c_str();
    }
    // Rasterize writes these three itself, and XML does not allow an attribute twice in one
    // element.
    for (const char* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
    GradientFractionsToPercentages(root);
    StringWriter writer;
    root.print(writer, "", pugi::format_raw);
    // Raw format adds no indentation, so the text begins with "<svg", which Rasterize supplies
    // again.
    parsed.body = writer.text.substr(std::string_view("<svg").size());
    return parsed;
}

Artwork::Artwork(std::string artworkPath, Reader read) : path(std::move(artworkPath)), _read(std::move(read)) {
    Parsed parsed = Parse(_read());
    size = parsed.size;
    border = parsed.border;
    pivot = parsed.pivot;
}

Bitmap Artwork::Rasterize(int width, int height, BitmapKind kind) const {
    // Without "none", a 100 by 50 picture asked for at 64 by 64 would be fitted inside with empty
    // bands instead of filling it.
    std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none"{})", width, height, Parse(_read()).body);
    // The stream reads from svg without copying it, so the string must outlive the load.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) Fail(path, SDL_GetError());

    Bitmap bitmap(width, height);
    // Copying stops at the smaller of the two sizes, so neither buffer is overrun if they differ.
    // Pixels left uncovered stay zero, which is transparent.
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        const uint8_t* rgba = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t* row = bitmap.Row(y);
        for (int x = 0; x < std::min(width, surface->w); ++x) row[x] = Premultiply(rgba + 4 * x, kind);
    }
    return bitmap;
}

const Bitmap& Artwork::BitmapFor(BitmapCache& cache, Vec2 pixels, BitmapKind kind, bool exact, bool turned) const {
    if (turned && !exact) pixels = {TurnedStep(pixels.x), TurnedStep(pixels.y)};
    // One factor for both sides keeps the proportions: 8192 by 1024 gets min(1, 0.5, 0.707) = 0.5
    // and becomes 4096 by 512.
    float limit = std::min({1.f, MAX_SIDE / std::max(pixels.x, pixels.y), std::sqrt(MAX_AREA / (pixels.x * pixels.y))});
    BitmapKey key{kind, this, std::max(1, RoundToInt(pixels.x * limit)), std::max(1, RoundToInt(pixels.y * limit))};
    if (const Bitmap* found = cache.Find(key)) return *found;

    // A size wanted for several frames running earns its own bitmap; until then the last one made
    // may stand in. With exact set, no wish is noted.
    const Bitmap* latest = exact || cache.IsSteadilyWanted(key) ? nullptr : cache.FindLatest(kind, this);
    if (latest) {
        if (CanStandIn(latest->Width(), key.a) && CanStandIn(latest->Height(), key.b)) return *latest;
        // Rounding up lets a growing picture reuse a bitmap for longer: 100 by 60 is made at 128
        // by 64. A size already cut to the limits is left alone, as rounding up could break them.
        if (limit == 1) key = {kind, this, Bucket(key.a), Bucket(key.b)};
    }
    // Get looks again before rasterising, since the changed key may name a bitmap that exists.
    return cache.Get(key, [&] { return Rasterize(key.a, key.b, kind); });
}

} // namespace zt
