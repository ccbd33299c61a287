#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace zt {

class Collider;
class SpriteRenderer;

// A touch target in the world. Its object needs a collider; InteractionController raises the events.
class Interactable : public Component {
public:
    void Describe(Fields& fields) override;

    // Changes the look only, unlike Component's: a disabled interactable is still touched.
    void SetEnabled(bool shouldEnable);
    void SetEnabledSprite(Sprite sprite);
    Ref<Collider> GetCollider() const { return m_collider; }

    Event<> OnTouchPhaseBegin;
    Event<> OnTouchPhaseEnd;
    // Every frame between the two, moving or not.
    Event<> OnTouchPhaseStationary;
    // The press began and ended on this object alone, however long it took.
    Event<> OnTouchPhaseTap;
    // A drag that starts here does not scroll the location.
    bool ShouldBlockPan = false;

protected:
    // Overrides call this first.
    void Awake() override;

    Ref<Image> m_image;
    Ref<SpriteRenderer> m_spriteRenderer;

private:
    Ref<Collider> m_collider;
    bool m_isEnabled = true;
    Sprite m_enabledSprite;
    Sprite m_disabledSprite;
    Color m_disabledColor{0.6f, 0.6f, 0.6f, 1};
};

class InteractableCharacter : public Interactable {
public:
    void StartConversation(const std::string& conversation);
};

} // namespace zt
