#include "game/world/Interactable.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Dialogue.h"

namespace zt {

void Interactable::Describe(Fields& fields) {
    FIELDS(OnTouchPhaseBegin, OnTouchPhaseEnd, OnTouchPhaseStationary, OnTouchPhaseTap, ShouldBlockPan, _enabledSprite,
           _disabledSprite, _disabledColor);
}

void Interactable::Awake() {
    _collider = GetComponent<Collider>();
    if (!_collider) throw Error(ErrorKind::Content, Format("{0} needs a collider", GetObject().Path()));
    _collider->SetTrigger(true);
    _image = GetComponent<Image>();
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (!_enabledSprite && _image) _enabledSprite = _image->GetSprite();
    if (!_enabledSprite && _spriteRenderer) _enabledSprite = _spriteRenderer->sprite;
}

void Interactable::SetEnabled(bool shouldEnable) {
    _isEnabled = shouldEnable;
    Sprite sprite = !shouldEnable && _disabledSprite ? _disabledSprite : _enabledSprite;
    Color tint = shouldEnable || _disabledSprite ? Color{1, 1, 1, 1} : _disabledColor;
    if (_image) {
        _image->SetSprite(sprite);
        _image->SetColor(tint);
    } else if (_spriteRenderer) {
        _spriteRenderer->sprite = sprite;
        _spriteRenderer->color = tint;
    }
}

void Interactable::SetEnabledSprite(Sprite sprite) {
    _enabledSprite = sprite;
    SetEnabled(_isEnabled);
}

void InteractableCharacter::StartConversation(const std::string& conversation) {
    Dialogue::StartConversation(conversation, &GetObject());
}

} // namespace zt
