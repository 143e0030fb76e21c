// Bytes shown as text, as the call log, kvrhost and the decoder tool print them.
#include <gtest/gtest.h>

#include "text/byte_text.h"

namespace {

TEST(ByteText, HexBytesAreTwoLowerCaseDigitsEachWithTheSeparatorBetween) {
    const uint8_t bytes[] = {0x00, 0x0a, 0xff, 0x7f};
    EXPECT_EQ(hexBytes(bytes, sizeof(bytes)), "00 0a ff 7f");
    EXPECT_EQ(hexBytes(bytes, sizeof(bytes), ""), "000aff7f");
    EXPECT_EQ(hexBytes(bytes, 1), "00");
    EXPECT_EQ(hexBytes(bytes, 0), "");
}

TEST(ByteText, QuotedBytesEscapeQuotesBackslashesAndWhatIsNotPrintable) {
    const uint8_t bytes[] = {'a', '"', '\\', ' ', '~', 0x00, 0x1f, 0x7f, 0x80, 0xff};
    EXPECT_EQ(quotedBytes(bytes, sizeof(bytes)), "\"a\\\"\\\\ ~\\x00\\x1f\\x7f\\x80\\xff\"");
    EXPECT_EQ(quotedBytes(bytes, 0), "\"\"");
}

} // namespace
