#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

class Character;

// A portrait and a line, which slide in from the edge of the screen for a few seconds.
class CharacterDialogueBox : public Component {
public:
    void Describe(Fields& fields) override;

    // The line appears early in the next frame.
    void Show(int locationId, Character* character, std::string text, std::optional<int> secondsDuration);
    void Hide();
    bool IsShowing() const { return _canvas->IsEnabled(); }
    const std::string& Line() const { return _contentLabl->Text(); }

private:
    void Awake() override;
    void Open(const Character* character, const std::string& text, std::optional<int> secondsDuration);

    Ref<GameObject> _boxAnimationTransform;
    Ref<Label> _contentLabl;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    // The height of the hidden box; it is shown at 0.
    float _startingPosition = 0;
    Ref<Button> _clickableBackground;
    Ref<Image> _characterSprite;
    Sequence _openSequence;
    Sequence _closeSequence;
};

} // namespace zt
