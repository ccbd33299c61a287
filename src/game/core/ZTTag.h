#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace zt {

// Marks configuration objects, so that a boost can aim at some of them.
class ZTTag : public Asset {
public:
    void Describe(Fields& fields) override;

    // The rich-text tag of its inline icon; empty if it has none.
    std::string GetSpriteAssetString() const;

    std::string TagName;
    Sprite SmallIcon;

private:
    Sprite TextSpriteAsset;
};

namespace ZTTagExtensions {

bool Overlaps(const std::vector<Ref<ZTTag>>& first, const std::vector<Ref<ZTTag>>& second);

} // namespace ZTTagExtensions

} // namespace zt
