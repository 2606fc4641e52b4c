/*
 * Compares digests, HMAC, triple DES and Base64 with fixed known answers, then checks round trips
 * and the refusal of damaged input. Keys are MD5 digests of a pass phrase. The one-shot triple DES
 * functions act as the reference for the cipher object that remembers blocks: both must produce
 * the same bytes and read each other's output. Failed decryption and decoding show up as an empty
 * optional, which differs from a valid empty text.
 */
#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

namespace dawnforge::crypto {
namespace {

// Writes the high half of each byte first, in lower case, as the expected digests are written.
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
    // RFC 4231 cases 1, 2 and 6: a short key, a text key, a key longer than a block.
    EXPECT_EQ(HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(HmacSha256Hex(std::string(131, '\xaa'),
                            "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Crypto, TripleDesKnownValueAndRoundTrip) {
    const auto key = Md5("KOVRADUNET");
    // The text has 7 bytes, so one byte of padding fills a single 8-byte block, which Base64 turns
    // into 12 characters.
    EXPECT_EQ(Base64Encode(TripleDesEncrypt(key, R"({"a":1})")), "Hgk2ESDbK24=");
    // The lengths sit around a block boundary: 0 and 7 bytes encrypt to 8, while 8 bytes encrypt
    // to 16 because a full block of padding follows.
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
    // The 34-byte text encrypts to 40 bytes; cutting 3 leaves 37, which is not a whole number of
    // blocks.
    Bytes truncated(cipher.begin(), cipher.end() - 3);
    EXPECT_FALSE(TripleDesDecrypt(key, truncated).has_value());
    EXPECT_FALSE(TripleDesDecrypt(key, Bytes{}).has_value());
}

// The remembering cipher must give exactly the one-shot cipher's bytes, whatever it has
// seen before: the stored record's format depends on it.
TEST(Crypto, RememberingTripleDesMatchesTheOneShotCipher) {
    const auto key = Md5("KOVRADUNET");
    TripleDesEcb cipher(key);
    const std::string repeated =
        R"({"v":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"g":12})";
    // Twice each, in an order where later texts share blocks, shifted, with earlier ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::string_view plain :
             {std::string_view(""), std::string_view("1234567"), std::string_view("12345678"),
              std::string_view(repeated), std::string_view(repeated).substr(3)}) {
            const Bytes expected = TripleDesEncrypt(key, plain);
            EXPECT_EQ(cipher.Encrypt(plain), expected) << plain;
            EXPECT_EQ(cipher.Decrypt(expected), std::string(plain)) << plain;
            // A fresh cipher reads what another one wrote.
            EXPECT_EQ(TripleDesEcb(key).Decrypt(expected), std::string(plain)) << plain;
        }
    }
}

TEST(Crypto, RememberingTripleDesRejectsWrongKeyAndDamage) {
    const auto key = Md5("KOVRADUNET");
    TripleDesEcb cipher(key);
    const Bytes good = cipher.Encrypt("some record text that spans blocks");
    EXPECT_FALSE(TripleDesEcb(Md5("OTHERWORDS")).Decrypt(good).has_value());
    EXPECT_FALSE(cipher.Decrypt(Bytes(good.begin(), good.end() - 3)).has_value());
    EXPECT_FALSE(cipher.Decrypt(Bytes{}).has_value());
    // Whole blocks whose last one does not end in valid padding: the last block swapped
    // for a middle one.
    Bytes bad_pad = good;
    // Overwrites the last block with the first. Blocks decrypt independently, so the text now ends
    // in "some rec", and the byte value of "c", 99, is no possible padding length for 8-byte
    // blocks.
    std::copy(good.begin(), good.begin() + 8, bad_pad.end() - 8);
    EXPECT_FALSE(cipher.Decrypt(bad_pad).has_value());
    // Refused input must not disturb what the cipher remembers.
    EXPECT_EQ(cipher.Decrypt(good), "some record text that spans blocks");
}

TEST(Crypto, Base64) {
    struct Case {
        std::string plain, encoded;
    };
    // One, two and three bytes cover the three padding forms. The last case gives its length
    // explicitly, since its zero byte would otherwise end the string early.
    for (const auto& c : std::vector<Case>{{"", ""},
                                           {"f", "Zg=="},
                                           {"fo", "Zm8="},
                                           {"foo", "Zm9v"},
                                           {"foobar", "Zm9vYmFy"},
                                           {std::string("\xff\xfe\x00", 3), "//4A"}}) {
        EXPECT_EQ(Base64Encode(B(c.plain)), c.encoded);
        EXPECT_EQ(Base64Decode(c.encoded), B(c.plain)) << c.encoded;
    }
    // Space around the text is ignored, but the list below shows that a space inside it is
    // refused.
    EXPECT_EQ(Base64Decode("  Zm9v\n"), B("foo"));
    for (std::string_view bad : {"Zm9", "Zm=v", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm 9v"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace dawnforge::crypto
