#include "game/hud/ui/CharacterDialogueBox.h"

#include "engine/async/MainThread.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ui/GameHUDController.h"
#include "game/inventory/config/Character.h"

namespace zt {
namespace {

// Between the part of the HUD that the box leaves in sight and the top of the low lane.
constexpr float LOW_LANE_GAP = 12;

// Also not faded out, as the plant's part of the HUD is on the world map.
bool IsSeen(const GameObject& object) {
    if (!Canvas::Shows(object)) return false;
    for (const GameObject* above = &object; above; above = above->RawParent()) {
        const CanvasGroup* group = above->GetComponent<CanvasGroup>();
        if (group && group->Alpha() < 0.5f) return false;
    }
    return true;
}

} // namespace

void CharacterDialogueBox::Describe(Fields& fields) {
    FIELDS(_boxAnimationTransform, _contentLabl, _canvas, _canvasGroup, _startingPosition, _clickableBackground,
           _characterSprite, _highLane, _keepClearOf, _lowLane, _hangBelow);
}

void CharacterDialogueBox::Awake() {
    _lane = _currentLane = _boxAnimationTransform->Parent();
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

Rect CharacterDialogueBox::BoxIn(const GameObject& lane) const {
    const GameObject& speech = _clickableBackground->GetObject();
    Rect rect = lane.WorldRect();
    float height = speech.WorldRect().height;
    float top = rect.y + rect.height - std::abs(speech.AnchoredPosition().y);
    return {rect.x, top - height, rect.width, height};
}

bool CharacterDialogueBox::MeetsAMenu(const Rect& box) const {
    Ref<UIManager> menus = UIManager::Instance();
    if (!menus) return false;
    auto meets = [&](const Ref<GameObject>& part) { return part && !box.Intersection(part->WorldRect()).IsEmpty(); };
    return AnyOf(menus->CurrentlyOpenMenus(), [&](const Ref<UIMenu>& menu) {
        return menu && (meets(menu->GetObject().Find("Frame")) || meets(menu->GetObject().Find("Ribbon")));
    });
}

GameObject* CharacterDialogueBox::KeptClear() {
    if (_keepClearOf.empty()) return nullptr;
    if (!_keptClear) {
        Ref<GameHUDController> hud = Scenes::FindComponent<GameHUDController>();
        if (hud) _keptClear = hud->GetObject().Find(_keepClearOf);
        if (hud && !_hangBelow.empty()) _hangingFrom = hud->GetObject().Find(_hangBelow);
    }
    if (!_keptClear || !IsSeen(*_keptClear)) return nullptr;
    auto shows = [](const auto& child) { return !child->IsDoomed() && IsSeen(*child); };
    return AnyOf(_keptClear->RawChildren(), shows) ? _keptClear.Get() : nullptr;
}

float CharacterDialogueBox::HangingLine(const GameObject& kept) {
    const GameObject& above = _hangingFrom ? *_hangingFrom : kept;
    float bottom = kept.WorldRect().y;
    for (const Ref<Graphic>& graphic : above.GetComponentsInChildren<Graphic>()) {
        if (graphic->IsEnabled() && IsSeen(graphic->GetObject()))
            bottom = std::min(bottom, graphic->GetObject().WorldRect().y);
    }
    return bottom;
}

// A menu wins: behind it, the box would not be read at all.
GameObject* CharacterDialogueBox::ChooseLane() {
    GameObject* kept = _lowLane ? KeptClear() : nullptr;
    if (kept && !BoxIn(*_lane).Intersection(kept->WorldRect()).IsEmpty()) {
        float top = _lowLane->WorldRect().Max().y;
        _lowLane->SetPosition(_lowLane->Position() + Vec2{0, HangingLine(*kept) - LOW_LANE_GAP - top});
        if (!MeetsAMenu(BoxIn(*_lowLane))) return _lowLane.Get();
    }
    return _highLane && MeetsAMenu(BoxIn(*_lane)) ? _highLane.Get() : _lane.Get();
}

bool CharacterDialogueBox::TakeLane(GameObject* lane) {
    if (lane == _currentLane.Get()) return false;
    _currentLane = lane;
    _boxAnimationTransform->SetParent(lane);
    return true;
}

// A menu or a part of the HUD that comes into the box's lane while it speaks, or leaves it, makes the box come in again
// in another lane.
void CharacterDialogueBox::LateUpdate() {
    if ((!_highLane && !_lowLane) || !IsShowing() || _closeSequence.IsPlaying()) return;
    if (TakeLane(ChooseLane())) _openSequence.Restart();
}

void CharacterDialogueBox::Show(int, Character* character, std::string text, std::optional<int> secondsDuration) {
    MainThread::Enqueue([box = Ref(this), speaker = Ref(character), text = std::move(text), secondsDuration] {
        if (box) box->Open(speaker, text, secondsDuration);
    });
}

void CharacterDialogueBox::Open(const Character* character, const std::string& text,
                                std::optional<int> secondsDuration) {
    _closeSequence.Pause();
    TakeLane(ChooseLane());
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
