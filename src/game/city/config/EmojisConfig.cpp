/*
 * Rebuilds the emoji lookup from the listed pairs whenever OnLoaded runs.
 */
#include "game/city/config/EmojisConfig.h"

namespace zt {

void EmojisConfig::OnLoaded() {
    EmojisDictionary.clear();
    for (const EmojiToSprite& entry : m_emojisArray) EmojisDictionary.Add(entry.Emoji, entry.Sprite);
}

} // namespace zt
