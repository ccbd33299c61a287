/*
 * Looks up sprites by index with both ends checked: of three sprites, index 2 is the last, while
 * -1 and 3 give an empty sprite.
 */
#include "game/hud/config/SpriteSheetReference.h"

#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

void TreeClaimeableToTexture::Describe(Fields& fields) { FIELDS(Claimeable, Texture); }

void SpriteSheetReference::Describe(Fields& fields) { FIELDS(ClaimeableToTexture, Sprites); }

Sprite SpriteSheetReference::GetSpriteByIndex(int index) const {
    return index >= 0 && index < std::ssize(Sprites) ? Sprites[index] : Sprite();
}

} // namespace zt
