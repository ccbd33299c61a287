/*
 * Shows a single tooltip box beside a target, with wrapped text and optional content of the
 * caller's. Each request replaces the running session, a routine that fades the box in, places it
 * anew every frame and fades it out at the end. Placement goes in a fixed order: at the target,
 * then down below the HUD, then back inside the canvas.
 */
#include "game/hud/ui/ZTTooltip.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Raycast.h"
#include "game/core/TransformExtensions.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ui/CharacterDialogueBox.h"

namespace zt {

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr double SHOW_SECONDS = 3;
constexpr float MARGIN = 50;
constexpr float MAX_TEXT_WIDTH = 900;

// Breaks a text into lines as it is fed piece by piece.
class LineBreaker {
public:
    LineBreaker(size_t inputSize, int maxLength) : _maxLength(maxLength) {
        // Leaves room for one added break per full line; the max guards against dividing by zero.
        _output.reserve(inputSize + inputSize / std::max(maxLength, 1));
    }

    // Notes a blank as the place to break before appending it, so that Wrap can later turn that
    // very character into a line break.
    void Add(std::string_view piece, int width, bool mayWrap = true) {
        if (piece == " " || piece == "\t") {
            _breakPosition = _output.size();
            _lengthBeforeBreak = _length;
        }
        _output += piece;
        _length += width;
        if (mayWrap && _length >= _maxLength) Wrap();
    }

    void AddLineBreak(std::string_view piece) {
        _output += piece;
        _length = 0;
        _breakPosition.reset();
    }

    std::string Take() { return std::move(_output); }

private:
    // Breaks at the last blank, or right here if the line has none. With a limit of 5, "aaa bbb"
    // reaches 5 at the first b: the blank at index 3 becomes the break, and the length drops by 3
    // + 1 to 1, for the b already on the new line.
    void Wrap() {
        if (!_breakPosition) return AddLineBreak("\n");
        _output[*_breakPosition] = '\n';
        _length -= _lengthBeforeBreak + 1;
        _breakPosition.reset();
    }

    std::string _output;
    int _maxLength;
    int _length = 0;
    int _lengthBeforeBreak = 0;
    std::optional<size_t> _breakPosition;
};

// The bytes of the first UTF-8 character.
size_t FirstCharacterSize(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so "é", stored as C3 A9, gives 2. The text
    // must not be empty.
    size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    return size;
}

} // namespace

std::string ZTTooltip::BreakText(std::string_view text, int maxCharsPerLine, int tagVisualWidth) {
    LineBreaker lines(text.size(), maxCharsPerLine);
    while (!text.empty()) {
        size_t tagEnd = text[0] == '<' ? text.find('>') : std::string_view::npos;
        bool isTag = tagEnd != std::string_view::npos;
        std::string_view piece = text.substr(0, isTag ? tagEnd + 1 : FirstCharacterSize(text));
        text.remove_prefix(piece.size());

        // A break tag stays in the text as it is and restarts the count, as a newline does.
        if (piece == "\n" || (isTag && ToLower(Trim(piece.substr(1))).starts_with("br"))) {
            lines.AddLineBreak(piece);
        } else {
            // A tag is added whole, so no break falls inside it. A "<" that no ">" follows counts
            // as one character but leaves any wrap to the next piece.
            lines.Add(piece, isTag ? tagVisualWidth : 1, piece != "<");
        }
    }
    return lines.Take();
}

void ZTTooltip::Describe(Fields& fields) {
    FIELDS(_visualWrapperTransform, _customContentTransform, _tooltipCanvasRect, _canvasGroup, _label, _keepClearOf,
           _keepClearOfInMenus);
}

void ZTTooltip::Start() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetInteractable(false);
}

void ZTTooltip::SetText(std::string_view text) {
    _label->SetText(BreakText(text, 80, 6));
    // Shrinks the label to its widest line. Rounding up and adding one keeps the width from
    // falling short of the measured text, which could wrap it again.
    _label->GetObject().SetWidth(std::ceil(_label->Measure(MAX_TEXT_WIDTH).x) + 1);
}

void ZTTooltip::ShowTooltip(std::string_view text, GameObject* associatedComponent, std::optional<Vec2> offset) {
    ShowCustomContent(text, {}, associatedComponent, offset);
}

void ZTTooltip::ShowCustomContent(std::string_view text, const std::vector<Ref<GameObject>>& customContent,
                                  GameObject* associatedTransform, std::optional<Vec2> offset) {
    SetText(text);
    // A session that is cut short doesn't reach its own cleanup, so the previous content is
    // destroyed here.
    TransformExtensions::DestroyAllChildren(_customContentTransform);
    for (const Ref<GameObject>& content : customContent) {
        content->SetParent(_customContentTransform);
        content->SetAnchoredPosition({});
        content->SetScale(1);
    }
    BeginNewSession(Follow(associatedTransform, offset.value_or(Vec2{})));
}

void ZTTooltip::HideTooltip() { BeginNewSession(HideTooltipAsync()); }

void ZTTooltip::BeginNewSession(Task<> session) {
    // Two sessions at once would both move and fade the box, so the old one stops first.
    _session.Stop();
    _session = StartRoutine(std::move(session));
}

// Input switches at once while the alpha takes its time, so a box that is fading out no longer
// catches presses.
void ZTTooltip::SetShown(bool shown) {
    _canvasGroup->SetBlocksRaycasts(shown);
    _canvasGroup->SetInteractable(shown);
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(_canvasGroup, shown ? 1 : 0, FADE_SECONDS);
}

Task<> ZTTooltip::Follow(Ref<GameObject> target, Vec2 offset) {
    // Restarts the fade from nothing, even if the box is still showing for another target.
    _canvasGroup->SetAlpha(0);
    SetShown(true);
    // The placement below measures the wrapper in this same frame, so the new text must be laid
    // out first.
    ForceLayout(*_visualWrapperTransform);
    // The target is tested every turn, since it may be destroyed while the box follows it.
    for (double end = Time::Elapsed() + SHOW_SECONDS; target && Time::Elapsed() < end;) {
        // Starts from the target's position each frame, so the shifts of the next two calls don't
        // add up. The clamp comes last and thus wins over keeping clear of the HUD.
        PlaceAt(*target, offset);
        StandClearOfTheHud();
        ClampTooltipToCanvas();
        co_await NextFrame();
        // Read after the wait, so that the press that opened the tooltip doesn't close it in the
        // same frame.
        const Pointer* press = Input::Press();
        if (press && !ScreenRectOf(*_visualWrapperTransform).Contains(press->position)) break;
    }
    co_await HideTooltipAsync();
}

Task<> ZTTooltip::HideTooltipAsync() {
    SetShown(false);
    // The content stays until the fade is over, or it would vanish from a box still visible.
    co_await UnscaledSeconds(FADE_SECONDS);
    TransformExtensions::DestroyAllChildren(_customContentTransform);
}

void ZTTooltip::PlaceAt(const GameObject& target, Vec2 offset) {
    const Canvas* canvas = Canvas::Of(target);
    bool isInWorld = !canvas || !canvas->IsOverlay();
    Vec2 position = target.Position() + offset;
    // The offset is already added, so for a target in the world it is converted to the screen
    // along with the position.
    if (isInWorld && Camera::Main()) position = Camera::Main()->WorldToScreenPoint(position);
    GetObject().SetPosition(position);
}

// Below the point, rather than over the fields and tasks of the HUD that the player reads beside it, or over the line
// in the dialogue box.
void ZTTooltip::StandClearOfTheHud() {
    if (!_clearance) _clearance.emplace(_keepClearOf, _keepClearOfInMenus, "");
    std::vector<Rect> box;
    Ref<DialogueService> dialogue = DialogueService::Instance();
    if (auto place = dialogue && dialogue->Box() ? dialogue->Box()->Place() : std::nullopt) box.push_back(*place);
    float drop = _clearance->DropClearOf(ScreenRectOf(*_visualWrapperTransform), box);
    // The y axis points up, so the drop is subtracted.
    if (drop > 0) GetObject().SetPosition(GetObject().Position() - Vec2{0, drop});
}

void ZTTooltip::ClampTooltipToCanvas() {
    // The box may stand off the point that it explains.
    Vec2 center = GetObject().LocalPosition() + _visualWrapperTransform->LocalPosition() +
                  _visualWrapperTransform->LocalRect().Center();
    // On a canvas 1000 wide, a box of 300 gives (1000 - 300) / 2 - 50 = 300. A center at 420 moves
    // left by 120, which leaves the box's right edge at 450, 50 short of the canvas edge.
    Vec2 limit = (_tooltipCanvasRect->Size() - _visualWrapperTransform->Size()) / 2 - Vec2{MARGIN, MARGIN};
    Vec2 clamped{Clamp(center.x, -limit.x, limit.x), Clamp(center.y, -limit.y, limit.y)};
    GetObject().SetLocalPosition(GetObject().LocalPosition() + clamped - center);
}

} // namespace zt
