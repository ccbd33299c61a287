/*
 * Tests CloudManager and the PlayFab login services against a simulated platform whose cloud
 * service can be told to refuse or to answer late. Each test decides how to initialize the
 * manager, with consent or without. Await turns a coroutine task into a plain value by running the
 * engine until the task ends, and notes the time taken, which the timeout tests read afterwards.
 * StartAgain begins a new run, to show what outlives the old one.
 */
#include <gmock/gmock.h>

#include "engine/assets/TypeRegistry.h"
#include "game/core/PrivacyHelper.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/saves/cloud/ZTPlayFabGooglePlayLogin.h"
#include "game/saves/cloud/ZTPlayFabLoginService.h"
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

using enum SaveDataType;
using testing::HasSubstr;

class CloudManagerTest : public PlatformFixture {
protected:
    CloudManagerTest() {
        // Set in the constructor, so that the option is there before SetUp starts the engine.
        _options.registerTypes = [](TypeRegistry& types) { types.Add<CloudManager>(); };
    }

    void SetUp() override {
        PlatformFixture::SetUp();
        _cloud = InstantiateText(R"(<CloudManager _recorderProjectKey="key"/>)")->GetComponent<CloudManager>();
    }

    void Configure(PlatformSettings& settings) override {
        settings.ConsentTopics = {{ConsentTemplate::CLOUD}, {ConsentTemplate::RECORDER}};
    }

    // Goes straight to the step after consent; the consent layer itself is not shown.
    void LogIn() {
        _cloud->InitializeAfterConsent();
        Settle();
    }

    void AnswerConsentLayer(ConsentInteraction answer) {
        // The answer must be set first, since showing the layer is what makes the simulated player
        // give it.
        _player->Interaction = answer;
        Services().Consent().ShowFirstLayer(nullptr, {});
        Settle();
    }

    template <class T>
    T Await(Task<T> task) {
        Completion<T> answer;
        double start = Time::UnscaledElapsed();
        Routine::Start(this, Relay(std::move(task), answer));
        RunUntil([&] { return answer.IsDone(); });
        _waited = Time::UnscaledElapsed() - start;
        return static_cast<T>(answer.Result());
    }

    Ref<CloudManager> _cloud;
    double _waited = 0;

private:
    template <class T>
    static Task<> Relay(Task<T> task, Completion<T> answer) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                answer.SetResult();
            } else {
                answer.SetResult(co_await task);
            }
        } catch (const Error& error) {
            answer.SetError(error);
        }
    }
};

TEST_F(CloudManagerTest, ASlotOutlivesTheRunAndBelongsToTheSamePlayer) {
    LogIn();
    std::string playerId = Await(_cloud->GetUserIDAsync());
    EXPECT_TRUE(Await(_cloud->CloudSave(Settings, -1, "text")).IsSuccessful());
    // The key joins the number of the data type and the slot, and a slot of -1 is as good as
    // another.
    EXPECT_EQ(Services().Line("cloud").Count("UpdateUserData", "CLOUD_SAVE_2_-1"), 1);

    StartAgain();
    LogIn();
    // LogIn has already logged in, so awaiting it again must not send a second request.
    Await(_cloud->LoginAsync());
    EXPECT_EQ(Services().Line("cloud").Count("LoginWithDeviceId"), 1);
    EXPECT_EQ(_cloud->TryGetUserID(), playerId);
    EXPECT_EQ(Await(_cloud->CloudLoad(Settings, -1)).Result, "text");
    EXPECT_EQ(Await(_cloud->CloudLoad(GameProgress, 3)).Error.ErrorMessage(),
              "While attempting to Cloud Load, Key CLOUD_SAVE_0_3 does not exist");
}

TEST_F(CloudManagerTest, WithoutConsentTheLoginFailsAndNothingReachesTheService) {
    _cloud->InitializeWithoutConsent();
    // Each call fails in its own way: a fixed text, false, an unsuccessful result or, for an
    // event, a thrown error. None may wait for a login that will not come.
    EXPECT_EQ(Await(_cloud->GetUserIDAsync()), "Login Unsuccessful");
    EXPECT_FALSE(Await(_cloud->IsBetaTester()));
    EXPECT_FALSE(Await(_cloud->CloudSave(GameProgress, 0, "text")).IsSuccessful());
    EXPECT_FALSE(Await(_cloud->CloudLoad(GameProgress, 0)).IsSuccessful());
    EXPECT_FALSE(Await(ZTPlayFabLoginService::GetAccountInfoAsync("id")).IsSuccessful());
    EXPECT_FALSE(Await(ZTPlayFabGooglePlayLogin::LinkAsync()).IsSuccessful());
    EXPECT_THROW(Await(_cloud->SendEvent("purchase", {})), Error);
    EXPECT_TRUE(Services().Line("cloud").Calls().empty());
}

TEST_F(CloudManagerTest, WithdrawnConsentEndsTheUploads) {
    LogIn();
    // Consent ends after the login has succeeded, so being logged in is not enough for an upload.
    AnswerConsentLayer(ConsentInteraction::DenyAll);
    EXPECT_FALSE(Await(_cloud->CloudSave(GameProgress, 0, "text")).IsSuccessful());
    EXPECT_EQ(Services().Line("cloud").Count("UpdateUserData"), 0);
}

TEST_F(CloudManagerTest, ALateServiceIsGivenUpAfterTenSeconds) {
    LogIn();
    Services().SetBehavior("cloud", ServiceBehavior::Late);

    EXPECT_EQ(Await(_cloud->CloudSave(GameProgress, 0, "text")).Exception->Message(),
              "Cloud save timed out after 10 s.");
    EXPECT_NEAR(_waited, 10, 0.1);
    EXPECT_TRUE(WasLogged("key=CLOUD_SAVE_0_0)"));

    CloudLoadResult load = Await(_cloud->CloudLoad(GameProgress, 0));
    // Await measures each call separately, so the wait is again about 10 s and not 20.
    EXPECT_NEAR(_waited, 10.1, 0.15);
    EXPECT_TRUE(load.TimedOut && !load.IsSuccessful());
    EXPECT_THAT(load.Error.ErrorMessage(),
                HasSubstr("Timed Out attempting to get key CLOUD_SAVE_0_0 for Player ID: " + _cloud->TryGetUserID()));

    EXPECT_THAT(Await(ZTPlayFabLoginService::GetAccountInfoAsync(_cloud->TryGetUserID())).Error(),
                HasSubstr("Get account info timed out after 10000ms."));
    // The answers do come in the end. By then the calls have been given up, so they are only
    // logged.
    RunSeconds(3);
    EXPECT_TRUE(WasLogged("late OnSuccess"));
}

TEST_F(CloudManagerTest, ARefusalIsAResultButARefusedEventTimesOut) {
    LogIn();
    Services().SetBehavior("cloud", ServiceBehavior::Refuse);
    // A refused save or load reports the error in its result within a second. A refused event has
    // no such result and ends only with the timeout.
    EXPECT_TRUE(Await(_cloud->CloudSave(Items, 0, "text")).Error);
    EXPECT_TRUE(Await(_cloud->CloudLoad(Items, 0)).Error.PlayFabError);
    EXPECT_LT(_waited, 1);
    EXPECT_THAT(ErrorOf([&] { Await(_cloud->SendEvent("purchase", {})); }), HasSubstr("WritePlayerEvent Timed Out"));
    EXPECT_GE(_waited, 10);

    // Nobody awaits this call, so its timeout must not surface as an uncaught error. Eleven
    // seconds are enough to outlast it.
    _cloud->PostEvent("purchase", {});
    RunSeconds(11);
    EXPECT_TRUE(TakeUncaughtErrors().empty());
}

TEST_F(CloudManagerTest, TheBetaFlagIsReadLenientlyAndStartsTheRecorder) {
    LogIn();
    // A missing flag and an unreadable one both count as false; spaces and letter case do not
    // matter.
    EXPECT_FALSE(Await(_cloud->IsBetaTester()));
    Await(_cloud->UpdateData("IS_BETA_TESTER", "yes"));
    EXPECT_FALSE(Await(_cloud->IsBetaTester()));
    EXPECT_TRUE(WasLogged("Unable to parse IS_BETA_TESTER data to bool. Result: yes"));
    Await(_cloud->UpdateData("IS_BETA_TESTER", " TRUE "));
    EXPECT_TRUE(Await(_cloud->IsBetaTester()));

    for (bool hasConsent : {false, true}) {
        StartAgain();
        // Consent is answered before the login, and the flag stored above is still set. The two
        // passes differ only in the consent, so that alone decides about the recorder.
        if (hasConsent) AnswerConsentLayer(ConsentInteraction::AcceptAll);
        LogIn();
        RunSeconds(1);
        EXPECT_EQ(Services().Recorder().IsRecording(), hasConsent);
    }
}

TEST_F(CloudManagerTest, LinkingLastsAndACancelledSignInIsAFailureNotACrash) {
    LogIn();
    EXPECT_TRUE(Await(ZTPlayFabGooglePlayLogin::LinkAsync()).IsSuccessful());

    StartAgain();
    LogIn();
    EXPECT_TRUE(Await(_cloud->HasPlatformLoginLinkAsync()));
    // The player now cancels the sign-in that unlinking asks for. The call reports this as a
    // timeout, and the link stays, so the second attempt can still remove it.
    _player->Confirms = false;
    EXPECT_EQ(Await(ZTPlayFabGooglePlayLogin::UnlinkAsync()).Error->Message, "PlayFab Unlink Timed Out");
    EXPECT_TRUE(WasLogged("Warning: Authentication Status is Canceled"));

    _player->Confirms = true;
    EXPECT_TRUE(Await(ZTPlayFabGooglePlayLogin::UnlinkAsync()).IsSuccessful());
}

} // namespace
} // namespace zt
