#pragma once

#include "engine/Prelude.h"

namespace zt {

struct SpriteFrame {
    SpriteFrame() = default;
    SpriteFrame(zt::Sprite sprite, int duration) : Sprite(sprite), Duration(duration) {}
    void Describe(Fields& fields) { FIELDS(Sprite, Duration); }

    zt::Sprite Sprite;
    // In milliseconds. A frame without a duration holds until another animation starts.
    int Duration = 0;
};

class FrameAnimation : public Asset {
public:
    void Describe(Fields& fields) override { FIELDS(SpriteFrames); }

    std::vector<SpriteFrame> SpriteFrames;
};

} // namespace zt
