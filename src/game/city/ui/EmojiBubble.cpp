/*
 * Shows an emoji with optional text over an object, either until it is hidden or for a set time.
 * The overloads that take an Emojis value look up its sprite and pass it on, and the timed ones
 * run a routine that shows, waits and hides.
 */
#include "game/city/ui/EmojiBubble.h"

#include "engine/tween/Animator.h"
#include "game/city/config/EmojisConfig.h"

namespace zt {

void EmojiBubble::Describe(Fields& fields) { FIELDS(_textLabel, _image, m_emojisConfig, _animator); }

void EmojiBubble::ShowEmoji(Sprite sprite, std::string_view text) {
    _image->SetSprite(sprite);
    // A bubble may have no label; one that has it hides it for empty text.
    if (_textLabel) {
        _textLabel->SetText(text);
        _textLabel->SetActive(!text.empty());
    }
    m_shownEmoji = sprite;
    SetShown(true);
}

void EmojiBubble::ShowEmoji(Emojis emoji, std::string_view text) {
    if (Sprite sprite = m_emojisConfig->GetSprite(emoji)) ShowEmoji(sprite, text);
}

void EmojiBubble::ShowAndHideEmojis(Sprite sprite, std::string text, int showDurationMilliseconds) {
    StartRoutine(ShowForAWhile(sprite, std::move(text), showDurationMilliseconds));
}

void EmojiBubble::ShowAndHideEmojis(Emojis emoji, std::string text, int showDurationMilliseconds) {
    if (Sprite sprite = m_emojisConfig->GetSprite(emoji))
        ShowAndHideEmojis(sprite, std::move(text), showDurationMilliseconds);
}

// Takes the text by value, since the routine outlives the call that started it.
Task<> EmojiBubble::ShowForAWhile(Sprite sprite, std::string text, int showDurationMilliseconds) {
    // Between 0.01 and 1 second: a draw of 37 waits 0.37.
    co_await UnscaledSeconds(0.01 * Chance().Range(1, 100));
    ShowEmoji(sprite, text);
    co_await UnscaledSeconds(showDurationMilliseconds / 1000.0);
    HideEmoji();
}

void EmojiBubble::HideEmoji() {
    m_shownEmoji = {};
    SetShown(false);
}

bool EmojiBubble::IsEmojiShowing(Emojis emoji) const {
    Sprite sprite = m_emojisConfig->GetSprite(emoji);
    return sprite && IsEmojiShowing(sprite);
}

void EmojiBubble::SetShown(bool shown) {
    // Kept apart from the animator, so IsEmojiShowing also works without one.
    m_isEmojiShowing = shown;
    if (_animator) _animator->SetBool("ShowEmoji", shown);
}

void EmojiSliderBubble::Describe(Fields& fields) {
    EmojiBubble::Describe(fields);
    FIELDS(m_slider);
}

} // namespace zt
