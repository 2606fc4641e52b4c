#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// Base64, standard alphabet, padded. Decoding is strict: anything but the alphabet, '='
// padding in the right place, or a wrong length gives nothing. Line breaks and spaces
// around the text are tolerated (a pasted text often carries them).
std::string Base64Encode(const Bytes& data);
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace dawnforge::crypto
