/*
 * Speaks a list of lines one by one in a bubble above its object. Say builds a sequence that, for
 * each line, lays out the text, pops the bubble up, waits for reading and shrinks it again. The
 * steps only set the text, the layout and the presence, from which Draw works out the bubble's
 * place on the screen anew each time.
 */
#include "engine/tween/SpeechBubble.h"

#include "base/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace zt {
namespace {

constexpr int UNDER_THE_INTERFACE = -100;
constexpr float TEXT_WIDTH = 560;
constexpr Vec2 PADDING{34, 24};
constexpr float RADIUS = 34;
constexpr float OUTLINE = 6;
constexpr float TAIL = 26;
constexpr float SCREEN_MARGIN = 20;
constexpr Color INK = Color::FromBytes(67, 41, 58);
constexpr Color PAPER = Color::FromBytes(255, 250, 238);

// 1.5 seconds and one more for every 16 characters, within limits: 40 characters stay for 4
// seconds, up to 16 for 2.5, and 104 or more for 8.
float ReadingSeconds(const std::string& line) { return Clamp(1.5f + CharacterCount(line) / 16.f, 2.5f, 8); }

} // namespace

SpeechBubble::SpeechBubble() { order = UNDER_THE_INTERFACE; }

void SpeechBubble::Describe(Fields& fields) {
    fields.Add("tip", _tip);
    fields.Add("onFinished", Finished);
}

void SpeechBubble::Say(std::vector<std::string> lines) {
    // Two sequences at once would both set the line and the presence, so the old speech ends
    // first.
    Silence();
    auto setPresence = [this](float presence) { _presence = presence; };
    Sequence speech = Tweens::NewSequence(this);
    for (const std::string& line : lines) {
        // The line is copied into the callback, since the list is gone by the time the callback
        // runs.
        speech.AppendCallback([this, line] { ShowLine(line); })
            .Append(Tweens::Value(this, 0.f, 1.f, 0.25f, setPresence).SetEase(Ease::OutBack))
            .AppendInterval(ReadingSeconds(line))
            .Append(Tweens::Value(this, 1.f, 0.f, 0.15f, setPresence).SetEase(Ease::InQuad));
    }
    _speech = speech.OnComplete([this] {
        _text.clear();
        Finished.Raise();
    });
}

void SpeechBubble::Silence() {
    _speech.Kill();
    _text.clear();
}

void SpeechBubble::ShowLine(const std::string& line) {
    _text = line;
    _layout = TextLayout(line, {.size = 36, .bold = true}, {TEXT_WIDTH, TextLayout::UNBOUNDED});
    // Taken once a line, so that the text doesn't bob with an animated speaker.
    _tipOffset = TipInWorld() - GetObject().Position();
}

Vec2 SpeechBubble::TipInWorld() const {
    if (_tip) return GetObject().TransformPoint(*_tip);
    Vec2 tip = GetObject().Position();
    // The tip only ever rises from the object's position, so an object without pictures is pointed
    // at there.
    for (const auto& picture : GetObject().GetComponentsInChildren<SpriteRenderer>()) {
        if (picture->sprite) tip.y = std::max(tip.y, picture->Bounds().Max().y);
    }
    return tip;
}

void SpeechBubble::Draw(Painter& painter) {
    if (_text.empty() || _presence <= 0 || !Camera::Main()) return;
    Vec2 tip = Camera::Main()->WorldToScreenPoint(GetObject().Position() + _tipOffset);
    // A speaker off the screen shows no bubble at all; the clamping below serves those near its
    // edge.
    if (!Screen::BOUNDS.Contains(tip)) return;

    Vec2 size = _layout.Size() + PADDING * 2;
    // The least width, 2 * (34 + 26) = 120, leaves the tail room between the rounded corners, and
    // keeps the lower limit of its clamp from passing the upper one.
    size.x = std::max(size.x, 2 * (RADIUS + TAIL));
    // With the tip at x = 100 and a width of 300, the corner would be at -50 and is moved to 20;
    // the tail still points at the speaker as far as the corners allow.
    Vec2 corner{Clamp(tip.x - size.x / 2, SCREEN_MARGIN, Screen::SIZE.x - SCREEN_MARGIN - size.x),
                std::min(tip.y + TAIL, Screen::SIZE.y - SCREEN_MARGIN - size.y)};
    // Measured from the tip, so that scaling by the presence makes the bubble grow out of the
    // point where it is spoken.
    Rect body = Rect::Between(corner - tip, corner - tip + size);
    Affine toScreen = Affine::From(tip, 0, {_presence, _presence});

    // The tail is a square on its corner: its outline goes behind the body, and its face opens the body's outline.
    float tailX = Clamp(0.f, body.x + RADIUS + TAIL, body.Max().x - RADIUS - TAIL);
    // Half the square's diagonal is 24 * 1.414, about 34. With its centre 6 above the lower edge,
    // the tail hangs out by about 28 before its corner is rounded.
    Affine tail = toScreen * Affine::From({tailX, body.y + OUTLINE}, 45, {1, 1});
    auto square = [](float reach) { return Rect::Between({-reach, -reach}, {reach, reach}); };
    painter.DrawShape(square(TAIL - 2), tail, {.color = INK, .radius = OUTLINE});
    painter.DrawShape(body, toScreen, {.color = PAPER, .radius = RADIUS, .outlineWidth = OUTLINE, .outlineColor = INK});
    painter.DrawShape(square(TAIL - 2 - OUTLINE), tail, {.color = PAPER, .radius = 2});
    painter.DrawText(_layout, body.Center() - _layout.Bounds().Center(), toScreen, INK);
}

} // namespace zt
