#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

class AudioManager;

class MusicPlayerMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    // Makes a row for every track; once.
    void Construct(AudioManager* audioManager);

private:
    Ref<GameObject> _trackListTransform;
    Prefab _trackListItemPrefab;
};

} // namespace zt
