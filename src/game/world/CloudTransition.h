#pragma once

#include "engine/Prelude.h"

namespace zt {

// A curtain of two halves that meet in the middle of the screen.
class CloudTransition : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct();

    void SetVisibility(bool visible);
    void ApplyVerticalOffset(float y);
    Task<> MoveVerticalAsync(float endPos, float overSec);
    Task<> OpenCloudsSidewaysAsync(float endPos, float overSec);
    Task<> CloseCloudsAsync(float overSec);

private:
    Ref<GameObject> _cloudsRoot;
    Ref<GameObject> _leftClouds;
    Ref<GameObject> _rightClouds;
};

} // namespace zt
