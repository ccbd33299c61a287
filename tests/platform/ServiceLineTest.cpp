/*
 * Puts several requests to the simulated services and then advances the engine's time, to check
 * when each answer arrives, what it says and whether it arrives at all.
 */
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

using ServiceLineTest = PlatformFixture;

TEST_F(ServiceLineTest, AnswersAsItWasToldWhenTheRequestWasMade) {
    std::map<std::string, std::string> answers;
    for (std::string name : {"succeed", "refuse", "late", "silent"}) {
        // The behavior is changed again before any earlier request is answered, so each answer
        // must follow the setting in force at its own call, not the last one, "silent".
        Services().SetBehavior("consent", ParseServiceBehavior(name));
        Services().Consent().Initialize(
            nullptr, [&, name](const auto&) { answers[name] = "ready"; },
            [&, name](const ServiceError& error) { answers[name] = error.CodeName; });
    }
    EXPECT_TRUE(answers.empty());
    RunSeconds(11);
    EXPECT_EQ(answers, (decltype(answers){{"succeed", "ready"}, {"refuse", "ServiceUnavailable"}}));
    RunSeconds(2);
    EXPECT_EQ(answers["late"], "ready");
    EXPECT_FALSE(answers.contains("silent"));
    EXPECT_EQ(Services().Line("consent").Count("Initialize"), 4);

    EXPECT_THROW(Services().Line("weather"), Error);
    EXPECT_THROW(ParseServiceBehavior("sulk"), Error);
}

TEST_F(ServiceLineTest, DropsTheAnswerOfAnOwnerThatIsGone) {
    int answers = 0;
    Object staying;
    auto leaving = std::make_unique<Object>();
    for (Object* owner : {&staying, leaving.get()}) Services().Social().Initialize(owner, [&] { ++answers; });
    // The owner goes while its request is still open, so only the callback of `staying` may run.
    leaving.reset();
    Settle();
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace zt
