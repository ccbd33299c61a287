/*
 * Serves rewarded adverts locally: loading yields a HouseAd, and showing it leads back to the
 * private Play.
 */
#pragma once

#include "platform/Adverts.h"
#include "platform/local/LocalService.h"

namespace zt {

// Every advert is the game's own house card.
class LocalAdverts : public IAdverts, public Object, LocalService {
public:
    explicit LocalAdverts(LocalContext& context) : LocalService(context, "adverts") {}

    void SetTestDeviceIds(const std::vector<std::string>& ids) override;
    void Initialize(const Object* owner, Reply<std::string> done) override;
    void LoadRewardedAd(const Object* owner, const std::string& unitId, AdLoadReply done) override;

private:
    class HouseAd;
    void Play(const RewardedAdPtr& ad, Reply<AdReward> rewarded);

    // True from the start of an advert until its screen reports back; Play refuses another
    // meanwhile.
    bool _isPlaying = false;
};

} // namespace zt
