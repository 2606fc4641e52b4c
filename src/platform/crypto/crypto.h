#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dawnforge::crypto {

using Bytes = std::vector<uint8_t>;

std::array<uint8_t, 16> Md5(std::string_view data);
// SHA-256 as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view data);
// HMAC-SHA-256 as 64 lowercase hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view data);

// Two-key Triple DES (K1, K2, K1) in ECB mode with PKCS#7 padding. The 16-byte key is
// K1 followed by K2. Decryption returns nothing when the text is not a whole number of
// blocks or its padding is wrong (a different key, or damage).
Bytes TripleDesEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain);
std::optional<std::string> TripleDesDecrypt(const std::array<uint8_t, 16>& key,
                                            const Bytes& cipher);

// The same cipher under one key, for a text that is enciphered again and again (the save
// record). ECB enciphers each 8-byte block on its own, so the blocks worked out once are
// remembered, both ways: a record saved again, mostly the same text and much of it the
// same few blocks ("0,0,0,0,"), costs only its new blocks, and reading back a text this
// wrote costs almost nothing.
class TripleDesEcb {
  public:
    explicit TripleDesEcb(const std::array<uint8_t, 16>& key);
    ~TripleDesEcb();
    TripleDesEcb(const TripleDesEcb&) = delete;
    TripleDesEcb& operator=(const TripleDesEcb&) = delete;

    Bytes Encrypt(std::string_view plain);
    std::optional<std::string> Decrypt(const Bytes& cipher);

  private:
    struct Contexts;
    // Maps every block of `in` (whole blocks) through `known`, working out the unknown
    // ones with `encrypt`'s context and remembering them in both maps.
    void Map(bool encrypt, const uint8_t* in, size_t n, uint8_t* out);

    std::unique_ptr<Contexts> contexts_;
    std::unordered_map<uint64_t, uint64_t> to_cipher_, to_plain_;
    std::vector<uint64_t> missing_, worked_;
};

// Base64, standard alphabet, padded. Decoding is strict: anything but the alphabet, '='
// padding in the right place, or a wrong length gives nothing. Line breaks and spaces
// around the text are tolerated (a pasted text often carries them).
std::string Base64Encode(const Bytes& data);
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace dawnforge::crypto
