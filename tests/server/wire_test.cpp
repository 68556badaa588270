// The wire format checked against bodies sealed by the openssl command line and packed by zlib, so
// that the client and the local server cannot share a mistake of their own.
#include "server/wire.h"

#include <gtest/gtest.h>

#include <string>

namespace Braxo::Network {
namespace {

constexpr const char* kKey = "0123456789abcdef";

// openssl enc -aes-128-ecb -nosalt -nopad -K 30313233343536373839616263646566 | base64,
// over the JSON zero padded to whole blocks.
TEST(Wire, RequestParamMatchesOpenssl) {
    struct Case {
        const char* json;
        const char* param;
    };
    const Case cases[] = {
        {R"({"user_id":12,"name":"Ria"})",
         "HozjDEzk+RNHLIAdgVzbyD32giS6cm46r/lbE0SftFk="},     // 27 bytes, padded
        {R"({"a":1234567890})", "WoKvAd4fqEkVMC2EDTESqw=="},  // 16 bytes: one block, no padding
        {"", ""},
    };
    for (const Case& c : cases) {
        auto param = Wire::encodeParam(c.json, kKey);
        ASSERT_TRUE(param) << c.json;
        EXPECT_EQ(*param, c.param) << c.json;
        auto back = Wire::decodeParam(c.param, kKey);
        ASSERT_TRUE(back) << c.json;
        EXPECT_EQ(*back, c.json);
    }
    EXPECT_FALSE(Wire::encodeParam("{}", "short"));
    EXPECT_FALSE(Wire::decodeParam("not base64!", kKey));
}

// zlib raw deflate (wbits -15) of the text below, zero padded, then the same openssl command.
const unsigned char kSealedReply[] = {
    0x6e, 0xa0, 0xfc, 0x0d, 0x82, 0xd8, 0x8a, 0x4e, 0x82, 0x0a, 0x03, 0x31, 0xb8, 0x38, 0xe3, 0x82,
    0xeb, 0xba, 0x44, 0x7b, 0x15, 0x3c, 0x08, 0x8a, 0x19, 0x77, 0x35, 0xf2, 0x23, 0xad, 0x45, 0x3b,
    0xf9, 0xc1, 0x78, 0x92, 0xc4, 0x3e, 0x75, 0x27, 0x6f, 0x59, 0xbd, 0x52, 0xc0, 0x48, 0x9c, 0xf5,
    0x98, 0x48, 0xf4, 0x4f, 0x19, 0xda, 0x8a, 0x04, 0x26, 0x96, 0x7a, 0x5c, 0x7d, 0x9f, 0xc8, 0x20,
    0xc7, 0x84, 0xe3, 0xf6, 0x1f, 0x19, 0x85, 0x5d, 0x12, 0x4b, 0xbe, 0x7b, 0x63, 0x28, 0xf7, 0xde,
};
constexpr const char* kReplyText =
    R"({"user_id":12,"name":"R{ia}"}"token":"tk-2","time_stamp":"2024-05-01 10:00:00")";

TEST(Wire, ReplyOpensOpensslBodyAndSealsOneThatOpensAgain) {
    std::string body(reinterpret_cast<const char*>(kSealedReply), sizeof kSealedReply);
    std::string error;
    auto text = Wire::decodeReply(body, kKey, &error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, kReplyText);

    auto sealed = Wire::encodeReply(kReplyText, kKey);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size() % 16, 0u);
    EXPECT_EQ(Wire::decodeReply(*sealed, kKey), kReplyText);
}

TEST(Wire, DamagedRepliesAreRefused) {
    std::string body(reinterpret_cast<const char*>(kSealedReply), sizeof kSealedReply);
    EXPECT_FALSE(Wire::decodeReply(body.substr(0, 40), kKey));  // not whole blocks
    EXPECT_FALSE(Wire::decodeReply(body.substr(0, 32), kKey));  // a truncated stream
    EXPECT_FALSE(Wire::decodeReply(body, "fedcba9876543210"));  // another key: garbage to inflate
    // A stream that inflates beyond the limit is refused rather than filling memory.
    std::string huge(Wire::kReplyInflateLimit + 1, 'a');
    auto bomb = Wire::encodeReply(huge, kKey);
    ASSERT_TRUE(bomb);
    EXPECT_LT(bomb->size(), 1u << 20);
    std::string error;
    EXPECT_FALSE(Wire::decodeReply(*bomb, kKey, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Wire, TrailerEscapesItsTexts) {
    EXPECT_EQ(Wire::trailer("a\"b", "2024-05-01 10:00:00"),
              R"("token":"a\"b","time_stamp":"2024-05-01 10:00:00")");
}

}  // namespace
}  // namespace Braxo::Network
