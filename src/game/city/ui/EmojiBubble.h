#pragma once

#include "engine/Prelude.h"
#include "game/city/Emojis.h"

namespace zt {

class Animator;
class EmojisConfig;

// The bubble over a house or a muscle's seat. An emoji that has no sprite is ignored.
class EmojiBubble : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowEmoji(Sprite sprite, std::string_view text);
    void ShowEmoji(Emojis emoji, std::string_view text);
    // After a random delay of up to a second, so that a town's bubbles don't move as one.
    void ShowAndHideEmojis(Sprite sprite, std::string text, int showDurationMilliseconds);
    void ShowAndHideEmojis(Emojis emoji, std::string text, int showDurationMilliseconds);
    void HideEmoji();
    bool IsEmojiShowing(Sprite sprite) const { return m_isEmojiShowing && m_shownEmoji == sprite; }
    bool IsEmojiShowing(Emojis emoji) const;

private:
    Task<> ShowForAWhile(Sprite sprite, std::string text, int showDurationMilliseconds);
    void SetShown(bool shown);

    Ref<Label> _textLabel;
    Ref<Image> _image;
    Ref<EmojisConfig> m_emojisConfig;
    Ref<Animator> _animator;
    bool m_isEmojiShowing = false;
    Sprite m_shownEmoji;
};

class EmojiSliderBubble : public EmojiBubble {
public:
    void Describe(Fields& fields) override;
    void SetSliderValue(float value) { m_slider->SetValue(value); }

private:
    Ref<Slider> m_slider;
};

} // namespace zt
