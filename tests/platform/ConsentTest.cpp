/*
 * Checks when the player has to be asked for consent, and the separate consent form of the advert
 * network. The scripted player decides each answer through its fields, which are set before a
 * layer is opened. Initialize reports the state as the service sees it, so it is called again
 * after each change.
 */
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

class ConsentTest : public PlatformFixture {
protected:
    void Configure(PlatformSettings& settings) override { settings.ConsentTopics = {{"stats"}, {"ads"}}; }

    ConsentReadyStatus Initialize() {
        std::optional<ConsentReadyStatus> status;
        Services().Consent().Initialize(nullptr, [&](const auto& answer) { status = answer; }, {});
        Settle();
        // Throws, and so fails the test, if no answer has arrived.
        return status.value();
    }
};

TEST_F(ConsentTest, IsCollectedUntilAnsweredAndAgainForANewTopic) {
    EXPECT_TRUE(Initialize().ShouldCollectConsent);
    int updates = 0;
    Services().Consent().ConsentUpdated.Subscribe(this, [&] { ++updates; });

    // Closing the layer without a choice must store nothing, so consent is still due and no update
    // is raised.
    _player->Interaction = ConsentInteraction::NoInteraction;
    Services().Consent().ShowFirstLayer(nullptr, {});
    EXPECT_TRUE(Initialize().ShouldCollectConsent);
    EXPECT_EQ(updates, 0);

    _player->Interaction = ConsentInteraction::Granular;
    _player->GrantedTopics = {"ads"};
    std::vector<ConsentResponse> responses;
    // No frame runs between the two calls, so the second comes while the first is still being
    // handled; both callers get a reply.
    for (int tap = 0; tap < 2; ++tap) {
        Services().Consent().ShowFirstLayer(nullptr, [&](const auto& response) { responses.push_back(response); });
    }
    Settle();
    std::vector<ServiceConsent> expected{{"stats", false}, {"ads", true}};
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[1].Consents, expected);
    // One layer for the dismissal above and one for both taps.
    EXPECT_EQ(_player->ConsentLayers, 2) << "a double tap opens one layer";
    EXPECT_EQ(updates, 1);

    // The restart configures the same two topics again, so the stored answers cover them; the
    // topic added below has none, which makes consent due again.
    StartAgain();
    EXPECT_FALSE(Initialize().ShouldCollectConsent);
    EXPECT_EQ(Initialize().Consents, expected);
    Services().Settings().ConsentTopics.push_back({"new"});
    EXPECT_TRUE(Initialize().ShouldCollectConsent);
}

TEST_F(ConsentTest, TheAdvertNetworksFormIsObtainedAndReset) {
    IAdConsent& consent = Services().AdConsent();
    EXPECT_EQ(consent.Status(), AdConsentStatus::Unknown);
    consent.Update(nullptr, false, {DebugGeography::NotEEA}, {});
    Settle();
    EXPECT_EQ(consent.Status(), AdConsentStatus::NotRequired);
    EXPECT_FALSE(consent.IsFormAvailable());

    consent.Update(nullptr, false, {DebugGeography::EEA}, {});
    Settle();
    EXPECT_EQ(consent.Status(), AdConsentStatus::Required);
    // The form is shown from within the reply, because it exists only once it has loaded.
    consent.LoadForm(nullptr, [](const auto& form, const auto&) { form->Show(nullptr, {}); });
    Settle();
    EXPECT_EQ(consent.Status(), AdConsentStatus::Obtained);
    consent.Reset();
    EXPECT_EQ(consent.Status(), AdConsentStatus::Unknown);
}

} // namespace
} // namespace zt
