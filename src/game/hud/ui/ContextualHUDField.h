#pragma once

#include "game/core/MenuType.h"
#include "game/core/Observable.h"
#include "game/hud/IResourceCollector.h"

namespace zt {

class AnimationSequencer;

// A currency field that slides in while a menu of its context is open.
class ContextualHUDField : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override;

    GameObject* Destination() const override { return _transform; }
    void OnResourceCollection() override {}

private:
    void Start() override;
    bool IsConcernedBy(ContextualMenuType context) const;
    // The global currency that it shows, if any.
    Observable<BigDouble>* Currency() const;
    void Show();
    void Hide();
    void ShowAmount();
    void StopFollowing();

    Ref<Label> _amountLabel;
    Ref<AnimationSequencer> _showAnimation;
    Ref<AnimationSequencer> _hideAnimation;
    Vec2 _startingPosition;
    Ref<GameObject> _transform;
    ContextualMenuType _context = ContextualMenuType::Undefined;
};

} // namespace zt
