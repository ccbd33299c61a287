/*
 * Prepares an object to be hit by touches and swaps its sprite or tint between an enabled and a
 * disabled look. Awake finds the collider and the image that the other methods use.
 */
#include "game/world/Interactable.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Dialogue.h"

namespace zt {

void Interactable::Describe(Fields& fields) {
    FIELDS(OnTouchPhaseBegin, OnTouchPhaseEnd, OnTouchPhaseStationary, OnTouchPhaseTap, ShouldBlockPan, m_enabledSprite,
           m_disabledSprite, m_disabledColor);
}

void Interactable::Awake() {
    m_collider = GetComponent<Collider>();
    if (!m_collider) throw Error(ErrorKind::Content, Format("{0} needs a collider", GetObject().Path()));
    // InteractionController's HitTest skips colliders that are not triggers.
    m_collider->SetTrigger(true);
    m_image = GetComponent<Image>();
    m_spriteRenderer = GetComponent<SpriteRenderer>();
    // With no sprite set, the one already shown becomes the enabled look, the Image's before the
    // SpriteRenderer's.
    if (!m_enabledSprite && m_image) m_enabledSprite = m_image->GetSprite();
    if (!m_enabledSprite && m_spriteRenderer) m_enabledSprite = m_spriteRenderer->sprite;
}

void Interactable::SetEnabled(bool shouldEnable) {
    m_isEnabled = shouldEnable;
    Sprite sprite = !shouldEnable && m_disabledSprite ? m_disabledSprite : m_enabledSprite;
    // The disabled tint is used only where there is no disabled sprite; a disabled sprite keeps
    // its own colours.
    Color tint = shouldEnable || m_disabledSprite ? Color{1, 1, 1, 1} : m_disabledColor;
    if (m_image) {
        m_image->SetSprite(sprite);
        m_image->SetColor(tint);
    } else if (m_spriteRenderer) {
        m_spriteRenderer->sprite = sprite;
        m_spriteRenderer->color = tint;
    }
}

void Interactable::SetEnabledSprite(Sprite sprite) {
    m_enabledSprite = sprite;
    // Applies the current state again, so a new sprite shows at once unless a disabled sprite is
    // in its place.
    SetEnabled(m_isEnabled);
}

void InteractableCharacter::StartConversation(const std::string& conversation) {
    Dialogue::StartConversation(conversation, &GetObject());
}

} // namespace zt
