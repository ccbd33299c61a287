#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

class Character;

// A portrait and a line, which slide in from the edge of the screen for a few seconds. Where an open menu reaches up
// into the box's lane, the box speaks from a higher one; where a part of the HUD that must stay readable shows in it,
// from a lane just below that part.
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
    // Where the box stands when it is shown in that lane.
    Rect BoxIn(const GameObject& lane) const;
    bool MeetsAMenu(const Rect& box) const;
    // None unless it shows some content.
    GameObject* KeptClear();
    // The bottom of the lowest picture or text that shows below the object that the low lane hangs under.
    float HangingLine(const GameObject& kept);
    GameObject* ChooseLane();
    // True if it changed lanes.
    bool TakeLane(GameObject* lane);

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
    // Optional: the name of an object of the HUD whose content the box leaves in sight, the lane that it then speaks
    // from, and the name of the object whose content that lane hangs below (by default the first).
    std::string _keepClearOf;
    Ref<GameObject> _lowLane;
    std::string _hangBelow;
    Ref<GameObject> _keptClear;
    Ref<GameObject> _hangingFrom;
    Ref<GameObject> _lane;
    Ref<GameObject> _currentLane;
    Sequence _openSequence;
    Sequence _closeSequence;
};

} // namespace zt
