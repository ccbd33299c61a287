/*
 * Shows a character's line in a box that slides in, stays for a time and slides out. Show queues
 * the line for the main thread, where Open picks the speaker and duration and either opens the box
 * or keeps the line waiting while a side card holds the place. LateUpdate gives way to such a
 * card, brings the waiting line back afterwards and keeps the lane clear of the HUD. Two sequences
 * built in Awake do the sliding, and one is paused before the other starts, as both move the same
 * transform.
 */
#include "game/hud/ui/CharacterDialogueBox.h"

#include "engine/async/MainThread.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ui/SideNotification.h"
#include "game/inventory/config/Character.h"

namespace zt {

void CharacterDialogueBox::Describe(Fields& fields) {
    FIELDS(_boxAnimationTransform, _contentLabl, _canvas, _canvasGroup, _startingPosition, _clickableBackground,
           _characterSprite, _hangBelow, _hangBelowInMenus, _keepBeside);
}

void CharacterDialogueBox::Awake() {
    _lane = _boxAnimationTransform->Parent();
    Tween slideIn =
        Tweens::MoveY(_boxAnimationTransform, 0, 0.45f).From(_startingPosition).SetEase(Ease::OutElastic, 0, 1);
    _openSequence = Tweens::NewSequence(this)
                        .AppendCallback([this] {
                            _canvasGroup->SetAlpha(1);
                            _canvas->SetEnabled(true);
                        })
                        .Append(slideIn);
    Tween slideOut =
        Tweens::MoveY(_boxAnimationTransform, _startingPosition, 0.25f).From(0.f).SetEase(Ease::InBack, 0.5f);
    _closeSequence = Tweens::NewSequence(this).Append(slideOut).AppendCallback([this] { _canvas->SetEnabled(false); });
    // Both sequences are restarted for later lines, so they must outlive their first run.
    _openSequence.SetAutoKill(false).Pause();
    _closeSequence.SetAutoKill(false).Complete();

    _clickableBackground->Clicked.Subscribe(this, &CharacterDialogueBox::Hide);
}

void CharacterDialogueBox::PlaceLane() {
    if (!_clearance) _clearance.emplace(_hangBelow, _hangBelowInMenus, _keepBeside);
    float top = _clearance->TopBelow(_lane->Parent() ? _lane->Parent()->WorldRect().Max().y : Screen::BOUNDS.Max().y);
    // Adds the slide's present offset to the box's height: with the top at 1000, a height of 120
    // and an offset of 30, the strip checked on the right reaches down to 850.
    float height =
        _clickableBackground->GetObject().WorldRect().height + std::abs(_boxAnimationTransform->AnchoredPosition().y);
    float clearance = _clearance->RightClearance(top, top - height);
    // The box keeps its own margin at the right; the lane gives way by the rest.
    if (_lane->SizeDelta().x != -clearance) {
        _lane->SetSizeDelta({-clearance, _lane->SizeDelta().y});
        // With a pivot in the middle, a clearance of 80 makes the lane 80 narrower and moves it 40
        // to the left, so its left edge stays put.
        _lane->SetAnchoredPosition({-clearance / 2, _lane->AnchoredPosition().y});
    }
    float laneTop = _lane->WorldRect().Max().y;
    // The tolerance of half a unit keeps rounding from moving the lane on every frame.
    if (std::abs(laneTop - top) > 0.5f) _lane->SetPosition(_lane->Position() + Vec2{0, top - laneTop});
}

std::optional<Rect> CharacterDialogueBox::Place() const {
    if (!IsShowing()) return {};
    Rect box = _clickableBackground->GetObject().WorldRect();
    // Takes the slide's offset out, so the answer is the resting place even in mid-slide: a box at
    // y 130 with an offset of 30 reports 100.
    box.y -= _boxAnimationTransform->AnchoredPosition().y;
    return box;
}

namespace {

// A card at the bottom of the screen leaves the box its place.
bool IsSideCardUp() {
    Ref<SideNotification> card = SideNotification::Instance();
    return card && card->IsAtTheTop() && card->Place();
}

} // namespace

// The parts of the HUD come and go while the box speaks, and it follows them.
void CharacterDialogueBox::LateUpdate() {
    if (IsSideCardUp()) return GiveWayToCard();
    if (_waiting && !IsShowing()) {
        // Emptied before opening, so that the line comes back only once.
        WaitingLine line = *std::exchange(_waiting, std::nullopt);
        OpenNow(line.speaker, line.text, line.seconds);
    }
    // A closing box keeps its lane, so it does not jump on its way out.
    if (IsShowing() && !_closeSequence.IsPlaying()) PlaceLane();
}

// At once, as the card slides in over the place where the box stands.
void CharacterDialogueBox::GiveWayToCard() {
    if (!IsShowing()) return;
    // A line that is already sliding out has had its time and is not kept.
    if (!_closeSequence.IsPlaying()) {
        // Rounded up with a floor of one second: 2.3 seconds left become 3, and a line at its very
        // end still returns for 1.
        int left = CeilToInt(_closesAt - Time::Elapsed());
        _waiting = WaitingLine{_speaker, _contentLabl->Text(), std::max(1, left)};
    }
    // Outdates the pending timers, which would otherwise hide the line early when it returns.
    ++_givenWay;
    _openSequence.Pause();
    _closeSequence.Restart();
    _closeSequence.Complete();
}

void CharacterDialogueBox::Show(int, Character* character, std::string text, std::optional<int> secondsDuration) {
    MainThread::Enqueue([box = Ref(this), speaker = Ref(character), text = std::move(text), secondsDuration] {
        // The box may be gone by the time the queue runs.
        if (box) box->Open(speaker, text, secondsDuration);
    });
}

void CharacterDialogueBox::Open(const Character* character, const std::string& text,
                                std::optional<int> secondsDuration) {
    // A line with no speaker is the game's own voice.
    if (!character) {
        if (Ref<DialogueService> dialogue = DialogueService::Instance()) character = dialogue->DefaultCharacter();
    }
    // One second for eight characters: 44 give 5 seconds, and 5 give 0, which is raised to 1.
    int seconds = secondsDuration.value_or(std::max(1, CharacterCount(text) / 8));
    if (IsSideCardUp()) {
        // There is one waiting place, so a newer line replaces the one before it.
        _waiting = WaitingLine{character, text, seconds};
        return;
    }
    OpenNow(character, text, seconds);
}

void CharacterDialogueBox::OpenNow(const Character* character, const std::string& text, int seconds) {
    // Must be read before the close sequence is paused, or a box on its way out would count as
    // showing.
    bool wasShowing = IsShowing() && !_closeSequence.IsPlaying();
    _closeSequence.Pause();
    PlaceLane();
    _openSequence.Restart();
    _speaker = character;
    // With no speaker at all the previous picture stays.
    if (character) {
        _characterSprite->SetSprite(character->DefaultSkin.DialogueSkin);
        _characterSprite->SetNativeSize();
    }
    _contentLabl->SetText(text);
    double closesAt = Time::Elapsed() + seconds;
    // The timer of a line still on show keeps running, so the earlier end counts: with 2 seconds
    // left, a new line of 5 seconds also closes after 2.
    _closesAt = wasShowing ? std::min(_closesAt, closesAt) : closesAt;
    Tweens::Delay(this, static_cast<float>(seconds), [this, givenWay = _givenWay] {
        if (givenWay == _givenWay) Hide();
    });
}

void CharacterDialogueBox::Withdraw(std::string_view text) {
    // The text may be waiting behind a card, where hiding the box alone would let it come back.
    if (_waiting && _waiting->text == text) _waiting.reset();
    if (IsShowing() && Line() == text) Hide();
}

void CharacterDialogueBox::Hide() {
    _openSequence.Pause();
    _closeSequence.Restart();
}

} // namespace zt
