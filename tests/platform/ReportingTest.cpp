/*
 * Checks what the reporting services write to their journal files: nothing before they are
 * started, and a limited amount afterwards.
 */
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "engine/storage/Files.h"
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

using ReportingTest = PlatformFixture;

TEST_F(ReportingTest, NothingIsWrittenBeforeAServiceIsStarted) {
    Services().Analytics().SetCollectionEnabled(true);
    Services().Analytics().LogEvent("early");
    Services().Social().LogAppEvent("early");
    Services().Recorder().TrackCustomEvent("early", "");
    for (const char* file : {"analytics.jsonl", "social.jsonl", "recorder.jsonl"}) {
        EXPECT_FALSE(Files::Exists(DataPath(file))) << file;
    }
}

TEST_F(ReportingTest, TheJournalKeepsTheNewestEventsWithinItsLimit) {
    Services().Settings().JournalMaxBytes = 1000;
    IAnalytics& analytics = Services().Analytics();
    analytics.SetConsent(true, true);
    analytics.SetCollectionEnabled(true);
    // The newline and the invalid UTF-8 byte would split the line or break the JSON if written as
    // they are.
    for (int64_t level = 0; level < 100; ++level) analytics.LogEvent("upgrade", {{"level", level}, {"id", "a\n\xff"}});

    std::string journal = Files::Read(DataPath("analytics.jsonl"));
    EXPECT_LE(journal.size(), 1000u);
    EXPECT_LE(Files::Read(DataPath("analytics.jsonl.1")).size(), 1000u);
    // The last line must parse on its own and hold level 99, so the limit costs old events and not
    // the newest.
    auto last = nlohmann::json::parse(Split(journal, "\n").back());
    EXPECT_EQ(last["name"], "upgrade");
    EXPECT_EQ(last["parameters"]["level"], 99);
}

} // namespace
} // namespace zt
