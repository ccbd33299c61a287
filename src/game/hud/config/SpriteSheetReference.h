#pragma once

#include "engine/Prelude.h"

namespace zt {

class TreeClaimeablePrototype;

struct TreeClaimeableToTexture {
    void Describe(Fields& fields);

    Ref<TreeClaimeablePrototype> Claimeable;
    Sprite Texture;
};

// The pictures that a tree node brings, by index.
class SpriteSheetReference : public Asset {
public:
    void Describe(Fields& fields) override;
    // None outside the list.
    Sprite GetSpriteByIndex(int index) const;

    TreeClaimeableToTexture ClaimeableToTexture;
    std::vector<Sprite> Sprites;
};

} // namespace zt
