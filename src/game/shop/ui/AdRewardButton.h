#pragma once

#include "engine/Prelude.h"
#include "game/shop/IAdLoader.h"

namespace zt {

// The watch-advert button of a menu that loads its own advert.
class AdRewardButton : public Button {
public:
    void Describe(Fields& fields) override;

    // The loader is an Object; the callback ends with it.
    void Initialize(IAdLoader* adLoader, std::function<void()> onClickCallback);
    void SetState();

private:
    void Awake() override;
    void OnClicked() override;

    Ref<Label> _buttonLabel;
    std::string _watchAdCTA;
    std::string skipAdsCTA;
    Ref<IAdLoader> _adLoader;
    std::function<void()> _onClickAction;
};

} // namespace zt
