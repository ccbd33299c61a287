#include "engine/render/raster/MaterialEffects.h"

#include "engine/render/Material.h"
#include "engine/render/raster/PixelBox.h"

namespace zt {
namespace {

constexpr float GLOW_STRENGTH = 0.55f;
constexpr float FLICKER_ALPHA = 0.45f;
constexpr Color OUTLINE_COLOR = Color::FromBytes(255, 214, 74);

// From 0 to 1, and the same for the same beat: drawing must not use up the game's random numbers.
float Noise(float beat) { return Repeat(std::sin(std::floor(beat) * 12.9898f) * 43758.5453f, 1); }

} // namespace

MaterialEffects MaterialEffects::Apply(const Material* material, float time, PixelBox& box) {
    if (!material || material->IsEmpty()) return {};
    auto share = [&](std::string_view name) { return Clamp01(material->GetFloat(name)); };

    box.Mask({FillMethod::Bottom, 1 - share("_ClipUvUp")});
    box.Mask({FillMethod::Top, 1 - share("_ClipUvDown")});
    box.Mask({FillMethod::Right, 1 - share("_ClipUvLeft")});
    box.Mask({FillMethod::Left, 1 - share("_ClipUvRight")});

    if (float speed = material->GetFloat("_ShakeUvSpeed"); speed > 0) {
        // The pace is fixed: multiplying the time by a changing speed would make the picture jump.
        auto sway = [&](std::string_view name, float pace, float size) {
            return std::round(std::sin(time * pace) * Clamp01(speed) * Clamp01(material->GetFloat(name) / 4) * size /
                              25);
        };
        box.Move({sway("_ShakeUvX", 47, box.Area().width), sway("_ShakeUvY", 61, box.Area().height)});
    }

    MaterialEffects effects;
    effects.tint = material->GetColor("_Color");
    effects.tint.a *= Clamp01(material->GetFloat("_Alpha", 1));
    if (Noise(time * Lerp(4, 14, share("_FlickerFreq"))) < share("_FlickerPercent")) effects.tint.a *= FLICKER_ALPHA;
    effects.glow = material->GetColor("_GlowColor").WithAlpha(Clamp01(material->GetFloat("_Glow") * GLOW_STRENGTH));
    effects.outline = material->GetColor("_OutlineColor", OUTLINE_COLOR).WithAlpha(share("_OutlineAlpha"));
    effects.greyscale = share("_GreyscaleBlend");
    return effects;
}

} // namespace zt
