#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

namespace dawnforge::crypto {
namespace {

std::string Hex(const std::array<uint8_t, 16>& d) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : d) {
        s += kDigits[b >> 4];
        s += kDigits[b & 15];
    }
    return s;
}

Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(Crypto, KnownDigests) {
    EXPECT_EQ(Hex(Md5("KOVRADUNET")), "ee1fcfb4f22c2d14e396f8b25137e98b");
    EXPECT_EQ(Hex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, TripleDesKnownValueAndRoundTrip) {
    const auto key = Md5("KOVRADUNET");
    EXPECT_EQ(Base64Encode(TripleDesEncrypt(key, R"({"a":1})")), "Hgk2ESDbK24=");
    for (std::string_view plain :
         {"", "1234567", "12345678", "한국어 텍스트 and more than a block"}) {
        auto cipher = TripleDesEncrypt(key, plain);
        EXPECT_EQ(cipher.size() % 8, 0u);
        EXPECT_GT(cipher.size(), plain.size());  // PKCS#7 always pads
        EXPECT_EQ(TripleDesDecrypt(key, cipher), std::string(plain));
    }
}

TEST(Crypto, TripleDesRejectsWrongKeyAndDamage) {
    const auto key = Md5("KOVRADUNET");
    const auto cipher = TripleDesEncrypt(key, "some record text that spans blocks");
    EXPECT_FALSE(TripleDesDecrypt(Md5("OTHERWORDS"), cipher).has_value());
    Bytes truncated(cipher.begin(), cipher.end() - 3);
    EXPECT_FALSE(TripleDesDecrypt(key, truncated).has_value());
    EXPECT_FALSE(TripleDesDecrypt(key, Bytes{}).has_value());
}

TEST(Crypto, Base64) {
    struct Case {
        std::string plain, encoded;
    };
    for (const auto& c : std::vector<Case>{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"foobar", "Zm9vYmFy"},
                                           {std::string("\xff\xfe\x00", 3), "//4A"}}) {
        EXPECT_EQ(Base64Encode(B(c.plain)), c.encoded);
        EXPECT_EQ(Base64Decode(c.encoded), B(c.plain)) << c.encoded;
    }
    EXPECT_EQ(Base64Decode("  Zm9v\n"), B("foo"));
    for (std::string_view bad : {"Zm9", "Zm=v", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm 9v"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace dawnforge::crypto
