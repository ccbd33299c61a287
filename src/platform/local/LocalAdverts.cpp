/*
 * Hands out house adverts that can each be shown once, and plays one at a time on the local
 * screens. LoadRewardedAd makes a HouseAd, whose Show passes through the service line to Play.
 * Play reports through the advert's own events and the rewarded reply, and _isPlaying keeps a
 * second advert off the screen.
 */
#include "platform/local/LocalAdverts.h"

namespace zt {

class LocalAdverts::HouseAd : public IRewardedAd, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(LocalAdverts* network, std::string unitId) : _network(network), _unitId(std::move(unitId)) {}

    bool CanShowAd() const override { return !_spent; }
    void Destroy() override { _spent = true; }

    void Show(const Object* owner, Reply<AdReward> rewarded) override {
        ServiceLine& line = _network->_line;
        auto self = shared_from_this();
        // Marks the advert spent before the request goes out, so a second Show fails even while
        // the first is pending. Destroy sets the same flag, and a refused Show uses the advert up
        // too.
        if (std::exchange(_spent, true)) {
            return line.Later([self] { self->Failed.Raise({2, "AdReused", 0, "An advert can be shown only once."}); });
        }
        line.Request(
            {"Show", _unitId}, [self, rewarded = WhileAlive(owner, rewarded)] { self->_network->Play(self, rewarded); },
            [self, error = line.Refusal()] { self->Failed.Raise(error); });
    }

private:
    Ref<LocalAdverts> _network;
    std::string _unitId;
    bool _spent = false;
};

void LocalAdverts::SetTestDeviceIds(const std::vector<std::string>& ids) {
    _line.Record({"SetTestDeviceIds", "", {{"count", int64_t(ids.size())}}});
}

void LocalAdverts::Initialize(const Object* owner, Reply<std::string> done) {
    done = WhileAlive(owner, done);
    _line.Request({"Initialize"}, [=] { done("Ready"); }, [=] { done("NotReady"); });
}

void LocalAdverts::LoadRewardedAd(const Object* owner, const std::string& unitId, AdLoadReply done) {
    done = WhileAlive(owner, done);
    _line.Request(
        {"LoadRewardedAd", unitId}, [=, this] { done(std::make_shared<HouseAd>(this, unitId), {}); },
        [=, this] { done(nullptr, _line.Refusal()); });
}

void LocalAdverts::Play(const RewardedAdPtr& ad, Reply<AdReward> rewarded) {
    if (_isPlaying) return ad->Failed.Raise({3, "AlreadyShowing", 0, "Another advert is on screen."});
    const PlatformSettings& settings = _context.Settings;
    // The reward comes before Closed, and only for an advert watched to the end; Closed is raised
    // either way.
    _context.Screens->PlayAdvert(settings.AdvertSeconds, Deferred<bool>([=, this](bool watchedThrough) {
                                     _isPlaying = false;
                                     if (watchedThrough) rewarded({"Reward", 1});
                                     ad->Closed.Raise();
                                 }));
    // Set after PlayAdvert, so the callback must not run inside that call: it would clear the flag
    // first and leave it stuck at true.
    _isPlaying = true;
    ad->Paid.Raise({settings.AdvertValueMicros, settings.CurrencyCode});
}

} // namespace zt
