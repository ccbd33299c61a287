#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace zt {

// Named effect parameters of one picture or shape. It is a value: every holder has its own. These are drawn:
//   _Glow (0 and up), _GlowColor                       brightens
//   _FlickerPercent, _FlickerFreq (0 to 1)             dims for that share of the time
//   _ClipUvUp, _ClipUvDown, _ClipUvLeft, _ClipUvRight  hides that share from the side
//   _OutlineAlpha, _OutlineColor                       a rim around a picture
//   _ShakeUvSpeed, _ShakeUvX, _ShakeUvY                trembles, by hundredths of the size
//   _GreyscaleBlend (0 to 1)                           drains a picture's colours
//   _Alpha, _Color                                     tint
class Material {
public:
    // "_Glow=0.5 _GlowColor=#ffd100". Anything else is a Content error.
    static Material FromText(std::string_view text);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::White) const;
    bool IsEmpty() const { return _floats.empty() && _colors.empty(); }
    bool operator==(const Material&) const = default;

private:
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
};

} // namespace zt
