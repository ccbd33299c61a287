#pragma once

#include "engine/Prelude.h"

namespace zt {

class TreeClaimeable;
class TreeClaimeablePrototype;

// The icon of a reward tree's next node, filled as the player nears its threshold.
class NextTreeClaimeableWidget : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    Task<> Initialize();
    void ChooseNode();

    Ref<TreeClaimeablePrototype> _rootNode;
    Ref<Image> _nextClaimeableIconImage;

    Ref<TreeClaimeable> _previousClaimeable;
    Ref<TreeClaimeable> _nextClaimeable;
    bool _locationChanging = false;
};

} // namespace zt
