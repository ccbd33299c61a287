/*
 * Runs the connection check and the advert consent panel against a platform whose services are
 * told to succeed, refuse or stay silent. A behaviour is set before the request that should meet
 * it, and the engine is then run a little past the moment at which the answer is due.
 */
#include "game/GameTypes.h"
#include "game/shop/ConnectionCheckService.h"
#include "game/shop/UMPConsentManager.h"
#include "platform/ScriptedScreens.h"
#include "support/EngineTest.h"

namespace zt {

namespace {

class NetworkChecksTest : public EngineTest {
protected:
    NetworkChecksTest() { _options.registerTypes = RegisterGameTypes; }

    static Task<> Keep(Task<bool> task, std::optional<bool>* answer) { *answer = co_await std::move(task); }

    // None if there is no answer in that time.
    std::optional<bool> AnswerOf(Task<bool> task, double seconds) {
        std::optional<bool> answer;
        Routine waiting = Routine::Start(this, Keep(std::move(task), &answer));
        RunSeconds(seconds);
        // The coroutine writes through a pointer to the local answer, so it must be stopped before
        // this function returns.
        waiting.Stop();
        return answer;
    }
};

TEST_F(NetworkChecksTest, APingGivesUpAtItsTimeout) {
    ConnectionCheckService service("", 2);
    EXPECT_EQ(AnswerOf(service.Ping(), 0.2), true);
    Platform::Get().SetBehavior("network", ServiceBehavior::Silent);
    // The service was given a limit of 2 seconds, so 2.2 leaves room for the false to arrive. With
    // no answer at all the optional would be empty and the comparison would fail.
    EXPECT_EQ(AnswerOf(service.Ping(), 2.2), false);
}

TEST_F(NetworkChecksTest, TheDebugPanelLoadsAndShowsTheConsentForm) {
    ScriptedScreens::Install();
    InstantiateText("<UMPConsentManager/>");
    Ref<GameObject> panel = InstantiateText(R"(<use template="shop/Gameplay" _showDebugUI="true"/>)");
    auto press = [&](const char* button, double seconds) {
        panel->Find(button)->GetComponent<Button>()->Click();
        RunSeconds(seconds);
        return panel->Find("Status")->GetComponent<Label>()->Text();
    };
    RunFrames(2);

    Platform::Get().SetBehavior("ad-consent", ServiceBehavior::Refuse);
    EXPECT_EQ(press("Request", 10.5), "<Unknown>");
    EXPECT_TRUE(WasLogged("was cancelled"));

    Platform::Get().SetBehavior("ad-consent", ServiceBehavior::Succeed);
    EXPECT_EQ(press("Request", 0.5), "<Required>");
    EXPECT_EQ(press("ShowForm", 0.5), "<Obtained>");
}

} // namespace

} // namespace zt
