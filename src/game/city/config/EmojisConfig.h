/*
 * Gives each emoji its sprite: the asset describes a list of pairs, and GetSprite reads the
 * dictionary made from it.
 */
#pragma once

#include "engine/Prelude.h"
#include "game/city/Emojis.h"

namespace zt {

struct EmojiToSprite {
    void Describe(Fields& fields) { FIELDS(Emoji, Sprite); }

    Emojis Emoji = Emojis::Lightbulb;
    zt::Sprite Sprite;
};

class EmojisConfig : public Asset {
public:
    void Describe(Fields& fields) override { FIELDS(m_emojisArray); }
    void OnLoaded() override;
    // None for an emoji that is not listed.
    Sprite GetSprite(Emojis emoji) const { return EmojisDictionary.GetOr(emoji); }

    // Not a described field, so it stays empty until OnLoaded has run.
    OrderedMap<Emojis, Sprite> EmojisDictionary;

private:
    std::vector<EmojiToSprite> m_emojisArray;
};

} // namespace zt
