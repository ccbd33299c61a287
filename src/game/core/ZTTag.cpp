#include "game/core/ZTTag.h"

namespace zt {

void ZTTag::Describe(Fields& fields) { FIELDS(TagName, SmallIcon, TextSpriteAsset); }

std::string ZTTag::GetSpriteAssetString() const {
    return TextSpriteAsset ? "<sprite=\"" + TextSpriteAsset.Name() + "\" index=0>" : "";
}

// Asset ids are unique, so tags of equal name are the same tag.
bool ZTTagExtensions::Overlaps(const std::vector<Ref<ZTTag>>& first, const std::vector<Ref<ZTTag>>& second) {
    return AnyOf(first, [&](const Ref<ZTTag>& tag) { return Contains(second, tag); });
}

} // namespace zt
