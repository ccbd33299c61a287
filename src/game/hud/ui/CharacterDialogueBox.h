#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"
#include "game/hud/ui/HudClearance.h"

namespace zt {

class Character;

// A portrait and a line, which slide in from the edge of the screen for a few seconds. Its lane hangs below the parts
// of the HUD that show, and stops short of a column of buttons beside it, so that it stands over no HUD field; while a
// menu is open only the fields lit above the menu's dimmer count. The side card comes down in the same place, so the
// box never shares the screen with it: a line waits for the card to be gone, and one that shows when a card comes
// leaves at once and comes back after it for the time it had left.
class CharacterDialogueBox : public Component {
public:
    void Describe(Fields& fields) override;

    // The line appears early in the next frame.
    void Show(int locationId, Character* character, std::string text, std::optional<int> secondsDuration);
    void Hide();
    // Takes the line back, also while it waits for the side card: for a line that is no longer true.
    void Withdraw(std::string_view text);
    bool IsShowing() const { return _canvas->IsEnabled(); }
    const std::string& Line() const { return _contentLabl->Text(); }
    // Where the box stands once it has slid in, while it shows.
    std::optional<Rect> Place() const;

private:
    void Awake() override;
    void LateUpdate() override;
    void Open(const Character* character, const std::string& text, std::optional<int> secondsDuration);
    void OpenNow(const Character* character, const std::string& text, int seconds);
    void GiveWayToCard();
    // Moves the lane below what shows of those parts and beside the column.
    void PlaceLane();

    Ref<GameObject> _boxAnimationTransform;
    Ref<Label> _contentLabl;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    // The height of the hidden box; it is shown at 0.
    float _startingPosition = 0;
    Ref<Button> _clickableBackground;
    Ref<Image> _characterSprite;
    // Names of parts of the HUD, separated by spaces: what the lane hangs below while no menu is open, and while one
    // is; and the column of buttons at the right that the box stops short of.
    std::string _hangBelow;
    std::string _hangBelowInMenus;
    std::string _keepBeside;
    Ref<GameObject> _lane;
    std::optional<HudClearance> _clearance;
    Sequence _openSequence;
    Sequence _closeSequence;

    struct WaitingLine {
        const Character* speaker;
        std::string text;
        int seconds;
    };
    std::optional<WaitingLine> _waiting;
    const Character* _speaker = nullptr;
    // When the earliest timer of the lines shown closes the box.
    double _closesAt = 0;
    // A timer set before the box last gave way closes nothing: its line comes back with a timer of its own.
    int _givenWay = 0;
};

} // namespace zt
