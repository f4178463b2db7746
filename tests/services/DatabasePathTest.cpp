#include "services/remote/DatabasePath.h"

#include <gtest/gtest.h>

namespace {

using services::DatabasePath;

TEST(DatabasePath, APieceNamesExactlyOneChild) {
    struct Case {
        std::string piece;
        bool valid;
    };
    const Case cases[] = {
        {"zintaro", true}, {"1_4_2", true},
        {"Ђорђе", true},   {"a b", true},
        {"", false},       {".", false},
        {"..", false},     {"1.4", false},
        {"a/b", false},    {"/", false},
        {"a\nb", false},   {"\t", false},
        {"a\x7f", false},  {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatabasePath::IsValidPiece(c.piece), c.valid) << "piece: " << c.piece;
    }
}

TEST(DatabasePath, EncodesEveryByteOutsideTheUnreservedSet) {
    EXPECT_EQ(DatabasePath::PercentEncode("Az09-_~"), "Az09-_~");
    EXPECT_EQ(DatabasePath::PercentEncode("a b&c=d?#%+"), "a%20b%26c%3Dd%3F%23%25%2B");
    EXPECT_EQ(DatabasePath::PercentEncode("Ђ"), "%D0%82");
    EXPECT_EQ(DatabasePath::Encode({}), "");
    EXPECT_EQ(DatabasePath::Encode({"ZOZAVEROROVID", "Android", "1_0", "zintaro"}),
              "ZOZAVEROROVID/Android/1_0/zintaro");
}

} // namespace
