/*
 * Checks the conversion between GB2312 bytes and UTF-8 in both directions against tables of
 * literal bytes. Decoding keeps what it read before the first bad byte, while encoding refuses the
 * whole text and gives no value. A fixed-size record field must also decode within its own bounds.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqRecords.h"
#include "data/VqTextHelper.h"

namespace {

TEST(RecordsText, Gb2312TextsReadAsUtf8UpToTheFirstBadByte)
{
    struct Case {
        const char* name;
        std::string gb2312;
        std::string utf8;
    };
    // The mixed bytes are split into two literals because a hex escape swallows the hex digits
    // after it, so \xc4 would run on into abc.
    const std::vector<Case> cases = {
        {"ascii", "80014.wav", "80014.wav"},
        {"chinese", "\xc4\xe3\xba\xc3", "你好"},
        {"mixed",
         "\xd6\xd0\xce\xc4"
         "abc",
         "中文abc"},
        {"empty", "", ""},
        {"bad pair in the middle", "\xc4\xe3\xff\xff\xba\xc3", "你"},
        {"lead byte cut off at the end", "ab\xc4\xe3\xc4", "ab你"},
    };
    for (const Case& c : cases) EXPECT_EQ(VqTextHelper::gb2312ToUtf8(c.gb2312), c.utf8) << c.name;
}

TEST(RecordsText, AFieldEndsAtItsZeroOrAtItsLastByte)
{
    SCENE_LOCAL_INFO scene{};
    // Nine bytes: two characters of two bytes, the zero, and four bytes of junk that must not
    // appear.
    std::memcpy(scene.mName, "\xc4\xe3\xba\xc3\0junk", 9);
    EXPECT_EQ(VqTextHelper::gb2312ToUtf8(scene.mName), "你好");

    // a field filled to its last byte without a zero must not read into the next field
    std::memset(scene.mName, 'x', sizeof scene.mName);
    // Four non-zero bytes ('A'), so a read past the name would show up as extra letters after the
    // x's.
    scene.mFirstCopyId = 0x41414141;
    EXPECT_EQ(VqTextHelper::gb2312ToUtf8(scene.mName), std::string(sizeof scene.mName, 'x'));
}

TEST(RecordsText, Utf8EncodesOnlyWhatGb2312Holds)
{
    struct Case {
        const char* utf8;
        bool encodes;
        std::string gb2312;
    };
    const std::vector<Case> cases = {
        {"你好", true, "\xc4\xe3\xba\xc3"},
        {"Fire at will", true, "Fire at will"},
        {"守住哨所！", true, "\xca\xd8\xd7\xa1\xc9\xda\xcb\xf9\xa3\xa1"},
        {"한국", false, ""},       // Hangul is not in GB2312
        {"火🔥", false, ""},        // nor are emoji
        {"\xe4\xbd", false, ""},   // a cut UTF-8 sequence
    };
    for (const Case& c : cases) {
        std::optional<std::string> encoded = VqTextHelper::utf8ToGb2312(c.utf8);
        // A failed assertion leaves the test here, so the optional is dereferenced below only when
        // it holds a value.
        ASSERT_EQ(encoded.has_value(), c.encodes) << c.utf8;
        if (c.encodes) {
            EXPECT_EQ(*encoded, c.gb2312) << c.utf8;
            EXPECT_EQ(VqTextHelper::gb2312ToUtf8(*encoded), c.utf8);
        }
    }
}

}   // namespace
