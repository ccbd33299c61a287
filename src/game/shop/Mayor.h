#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"
#include "game/hud/CharacterTypes.h"
#include "platform/Adverts.h"

namespace zt {

class Animator;
class DialogueTrigger;
class GameFeatures;
class Location;
class MayorOfferPopup;

// Shows up when the player looks stuck, and offers some minutes of earnings for an advert.
class Mayor : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location);
    bool IsShown() const;
    void OnClick();
    void BarkOffer();

private:
    void Start() override;
    void OnDestroy() override;

    void StartPolling();
    Task<> Poll();
    void Evaluate();
    bool IsPlayerStuck() const;
    BigDouble GetPotentialRevenue() const;
    void SetShown(bool shown);
    void Leave();

    void OnAdChoice(bool isAccepted);
    void HandleUserEarnedReward();
    void ReceiveReward();

    void LoadAd();
    void AdLoadCallback(const RewardedAdPtr& ad, const std::optional<ServiceError>& error);
    void DestroyAd();
    bool CanShowAd() const { return _ad && _ad->CanShowAd(); }

    Ref<GameFeatures> m_gameFeatures;
    Ref<Animator> m_mayorAnimator;
    Ref<DialogueTrigger> _dialogueTrigger;
    Prefab _mayorOfferPopupPrefab;
    Sprite _portraitSprite;
    // These three are in seconds. The pause is also how long he stays when he is ignored.
    int m_pollingFrequency = 0;
    int m_minimalAppearancePause = 0;
    int m_minimalPauseTimeSinceStartup = 0;
    int _idleMinutes = 0;
    DateTime m_lastAppearance;
    DateTime m_lastMayorDecision;
    CharacterTypes m_characterType = CharacterTypes::Mayor;
    RewardedAdPtr _ad;
    bool _isAdAwaitingNetwork = false;
    BigDouble _potentialRevenue;
    bool _rewardReceivedThisAppearance = false;
    Ref<Location> _location;
    Ref<MayorOfferPopup> _mayorOfferPopup;
    Routine _polling;
};

} // namespace zt
