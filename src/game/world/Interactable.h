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
    Ref<Collider> GetCollider() const { return _collider; }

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

    Ref<Image> _image;
    Ref<SpriteRenderer> _spriteRenderer;

private:
    Ref<Collider> _collider;
    bool _isEnabled = true;
    Sprite _enabledSprite;
    Sprite _disabledSprite;
    Color _disabledColor{0.6f, 0.6f, 0.6f, 1};
};

class InteractableCharacter : public Interactable {
public:
    void StartConversation(const std::string& conversation);
};

} // namespace zt
