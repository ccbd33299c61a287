/*
 * Drives SaveWorker against a file in memory, with a hook that makes the writes of one key fail,
 * to settle which errors are retried, which limit ends the retries and when the file is replaced.
 * The hook counts its calls for "B" in _attempts, which lives as long as the fixture and is shared
 * by the workers of a test.
 */
#include <gmock/gmock.h>

#include "game/saves/SaveWorker.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

// The capitals differ from the message thrown in SavingTest, and both count as a changed
// collection, so the match must not depend on case.
const Error MODIFIED(ErrorKind::InvalidOperation, "collection was MODIFIED; enumeration operation may not execute.");

class SaveWorkerTest : public EngineTest {
protected:
    SaveWorkerTest() { _file.SaveRaw(R"({"Foreign":1})"); }

    // The writes of key "B" fail so many times.
    SaveWorker Worker(int failures, Error error = MODIFIED) {
        return {_file, [this, failures, error](const std::string& key) {
                    // The count goes up before it is compared: with 2 failures, attempts 1 and 2
                    // throw and the third goes through. Other keys don't count.
                    if (key == "B" && ++_attempts <= failures) throw error;
                }};
    }

    SaveFile _file = SaveFile::InMemory("test");
    OrderedMap<std::string, StoredValue> _snapshot{
        {"A", StoredValue::Of(1)}, {"B", StoredValue::Of(2)}, {"C", StoredValue::Of(3)}};
    int _attempts = 0;
};

TEST_F(SaveWorkerTest, AKeyIsRetriedAndForeignKeysSurvive) {
    Worker(2).Write(_snapshot);
    EXPECT_EQ(_attempts, 3);
    EXPECT_EQ(_file.Load<int>("B"), 2);
    EXPECT_TRUE(_file.KeyExists("Foreign"));
}

TEST_F(SaveWorkerTest, TheFileIsReplacedOnlyIfEveryKeyWasSet) {
    auto results = Worker(100).Write(_snapshot);
    // "B" runs out of attempts, yet "C" after it is still tried and succeeds. The file stays as it
    // was all the same, as the last line shows.
    EXPECT_FALSE(results[1].Success);
    EXPECT_TRUE(results[2].Success);

    _attempts = 0;
    // An error of another sort is not retried: it leaves Write after a single attempt.
    EXPECT_THROW(Worker(100, Error("disk on fire")).Write(_snapshot), Error);
    EXPECT_EQ(_attempts, 1);
    EXPECT_EQ(_file.LoadRaw(), R"({"Foreign":1})");
}

TEST_F(SaveWorkerTest, AFailureSaysWhichLimitEndedIt) {
    SaveAttemptResult outOfAttempts = Worker(100).SaveWithRetry("B", StoredValue::Of(2), 2, 600'000);
    EXPECT_EQ(_attempts, 2);
    EXPECT_TRUE(outOfAttempts.AttemptsExceeded && !outOfAttempts.TimeExceeded);

    // _attempts already stands at 2, so 98 failures are left; the 5 ms must run out within them.
    SaveAttemptResult outOfTime = Worker(100).SaveWithRetry("B", StoredValue::Of(2), 1000, 5);
    EXPECT_TRUE(outOfTime.TimeExceeded && !outOfTime.AttemptsExceeded);

    outOfTime.Key = std::string(45, 'k');
    // Only the first 40 of the 45 characters are shown, then an ellipsis. Of ten failures, below,
    // eight are named and two counted.
    EXPECT_EQ(SaveWorker::DescribeFailures({outOfAttempts, outOfTime}),
              "Local save skipped 2 section(s): 'B' (>2 attempts), '" + std::string(40, 'k') + "…' (>5 ms). ");
    EXPECT_THAT(SaveWorker::DescribeFailures(std::vector(10, outOfAttempts)), testing::EndsWith(", +2 more. "));
}

TEST_F(SaveWorkerTest, OnlyAChangedCollectionIsWorthARetry) {
    // A cause inside another error counts, but kind and message must match on the same error: each
    // of the next two lines has only one of them right.
    EXPECT_TRUE(SaveWorker::IsCollectionModifiedException(Error(ErrorKind::IO, "outer", MODIFIED)));
    EXPECT_FALSE(SaveWorker::IsCollectionModifiedException(Error(ErrorKind::IO, MODIFIED.Message())));
    EXPECT_FALSE(SaveWorker::IsCollectionModifiedException(Error(ErrorKind::InvalidOperation, "something else")));
}

} // namespace
} // namespace zt
