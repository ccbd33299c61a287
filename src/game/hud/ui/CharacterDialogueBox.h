#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

class Character;

// A portrait and a line, which slide in from the edge of the screen for a few seconds. Where an open menu reaches up
// into the box's lane, the box speaks from a higher one.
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
    void LateUpdate() override;
    void Open(const Character* character, const std::string& text, std::optional<int> secondsDuration);
    bool LaneMeetsAMenu() const;
    // True if it changed lanes.
    bool TakeLane(bool high);

    Ref<GameObject> _boxAnimationTransform;
    Ref<Label> _contentLabl;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    // The height of the hidden box; it is shown at 0.
    float _startingPosition = 0;
    Ref<Button> _clickableBackground;
    Ref<Image> _characterSprite;
    // Optional: where the box speaks while a tall menu is open.
    Ref<GameObject> _highLane;
    Ref<GameObject> _lane;
    bool _inHighLane = false;
    Sequence _openSequence;
    Sequence _closeSequence;
};

} // namespace zt
