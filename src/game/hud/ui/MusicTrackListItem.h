#pragma once

#include "engine/Prelude.h"

namespace zt {

class MusicTrackAsset;

// A row of the music player: play and switch an owned track, or sample and buy another.
class MusicTrackListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(MusicTrackAsset* track, bool isAvailable, bool isActive);

    // Pauses instead, while the button shows the pause face.
    void OnPlay();
    void OnBuy();
    void OnPlaySample();
    void OnActivated();
    void OnDeactivated();

private:
    void OnTrackChanged();
    void ShowPlayFace(const MusicTrackAsset* playing);
    void UpdateBuyState();

    Ref<Label> _nameAndArtistLabel;
    Ref<Label> _durationLabel;
    Ref<Label> _costLabel;
    Ref<GameObject> _buyButtonGO;
    Ref<GameObject> _playButtonGO;
    Ref<GameObject> _sampleButtonGO;
    Sprite _playSprite;
    Sprite _pauseSprite;
    Ref<Image> _playButtonIconImage;
    Ref<Toggle> _checkmarkToggle;
    Ref<Button> _buyButton;

    Ref<MusicTrackAsset> _trackAsset;
    bool _isAvailable = false;
};

} // namespace zt
