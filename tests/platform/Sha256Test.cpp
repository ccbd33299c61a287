/*
 * Hashes texts of chosen lengths and compares the hex digests, in capitals, with known values.
 */
#include <gtest/gtest.h>

#include "platform/Sha256.h"

namespace zt {
namespace {

// Lengths either side of where the padding needs a second block, and of whole blocks.
TEST(Sha256Test, MatchesKnownDigestsAcrossBlockBoundaries) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // Padding takes at least 9 bytes: one marker and an 8-byte length. So 55 bytes fill one
    // 64-byte block exactly, 56 spill into a second, and 119 fill two. A million bytes are 15625
    // whole blocks, which leaves the padding a block of its own.
    const Case cases[] = {
        {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {std::string(55, 'a'), "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
        {std::string(56, 'a'), "B35439A4AC6F0948B6D6F9E3C6AF0F5F590CE20F1BDE7090EF7970686EC6738A"},
        {std::string(63, 'a'), "7D3E74A05D7DB15BCE4AD9EC0658EA98E3F06EEECF16B4C6FFF2DA457DDC2F34"},
        {std::string(64, 'a'), "FFE054FE7AE0CB6DC65C3AF9B61D5209F439851DB43D0BA5997337DF154668EB"},
        {std::string(119, 'a'), "31EBA51C313A5C08226ADF18D4A359CFDFD8D2E816B13F4AF952F7EA6584DCFB"},
        {std::string(1000000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
    };
    for (const Case& test : cases) EXPECT_EQ(Sha256Hex(test.text), test.digest) << test.text.size() << " bytes";
}

} // namespace
} // namespace zt
