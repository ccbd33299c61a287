#include "game/hud/ui/CharacterDialogueBox.h"

#include "engine/async/MainThread.h"
#include "engine/tween/Tweens.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/hud/DialogueService.h"
#include "game/inventory/config/Character.h"

namespace zt {

void CharacterDialogueBox::Describe(Fields& fields) {
    FIELDS(_boxAnimationTransform, _contentLabl, _canvas, _canvasGroup, _startingPosition, _clickableBackground,
           _characterSprite, _highLane);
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
    _openSequence.SetAutoKill(false).Pause();
    _closeSequence.SetAutoKill(false).Complete();

    _clickableBackground->Clicked.Subscribe(this, &CharacterDialogueBox::Hide);
}

bool CharacterDialogueBox::LaneMeetsAMenu() const {
    Ref<UIManager> menus = UIManager::Instance();
    if (!_highLane || !menus) return false;
    // Where the box stands when it is shown in its own lane.
    const GameObject& speech = _clickableBackground->GetObject();
    Rect lane = _lane->WorldRect();
    float height = speech.WorldRect().height;
    float top = lane.y + lane.height - std::abs(speech.AnchoredPosition().y);
    Rect box{lane.x, top - height, lane.width, height};
    auto meets = [&](const Ref<GameObject>& part) { return part && !box.Intersection(part->WorldRect()).IsEmpty(); };
    return AnyOf(menus->CurrentlyOpenMenus(), [&](const Ref<UIMenu>& menu) {
        return menu && (meets(menu->GetObject().Find("Frame")) || meets(menu->GetObject().Find("Ribbon")));
    });
}

bool CharacterDialogueBox::TakeLane(bool high) {
    if (high == _inHighLane) return false;
    _inHighLane = high;
    _boxAnimationTransform->SetParent(high ? _highLane.Get() : _lane.Get());
    return true;
}

// A menu that rises into the box's lane while it speaks, or leaves it, makes the box come in again in the other lane.
void CharacterDialogueBox::LateUpdate() {
    if (!_highLane || !IsShowing() || _closeSequence.IsPlaying()) return;
    if (TakeLane(LaneMeetsAMenu())) _openSequence.Restart();
}

void CharacterDialogueBox::Show(int, Character* character, std::string text, std::optional<int> secondsDuration) {
    MainThread::Enqueue([box = Ref(this), speaker = Ref(character), text = std::move(text), secondsDuration] {
        if (box) box->Open(speaker, text, secondsDuration);
    });
}

void CharacterDialogueBox::Open(const Character* character, const std::string& text,
                                std::optional<int> secondsDuration) {
    _closeSequence.Pause();
    TakeLane(LaneMeetsAMenu());
    _openSequence.Restart();
    // A line with no speaker is the game's own voice.
    if (!character) {
        if (Ref<DialogueService> dialogue = DialogueService::Instance()) character = dialogue->DefaultCharacter();
    }
    if (character) {
        _characterSprite->SetSprite(character->DefaultSkin.DialogueSkin);
        _characterSprite->SetNativeSize();
    }
    _contentLabl->SetText(text);
    int seconds = secondsDuration.value_or(std::max(1, CharacterCount(text) / 8));
    Tweens::Delay(this, static_cast<float>(seconds), [this] { Hide(); });
}

void CharacterDialogueBox::Hide() {
    _openSequence.Pause();
    _closeSequence.Restart();
}

} // namespace zt
