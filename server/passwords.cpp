/*
 * Turns passwords into self-describing salted PBKDF2 strings and checks passwords against them,
 * and makes and hashes session tokens. HashPassword and VerifyPassword both go through Derive, so
 * the same password, salt and iteration count give the same bytes; the salt and count travel
 * inside the stored string. A failure inside OpenSSL throws, while a malformed stored string is
 * just a failed check.
 */
#include "passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>
#include <vector>

#include "platform/crypto/crypto.h"

namespace dawnforge::server {

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha256";

std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// The end check matters: for "3g" from_chars reads the 3, reports success and stops early. An
// empty string succeeds with no bytes, which is why VerifyPassword checks the hash length itself.
bool FromHex(std::string_view hex, std::vector<uint8_t>& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        uint8_t v = 0;
        auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
        if (ec != std::errc{} || end != hex.data() + i + 2) return false;
        out.push_back(v);
    }
    return true;
}

std::vector<uint8_t> RandomBytes(size_t n) {
    std::vector<uint8_t> out(n);
    // Only 1 means success. Carrying on after a failure would hand out the zero-filled buffer as a
    // salt or token.
    if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) {
        throw std::runtime_error("the random generator failed");
    }
    return out;
}

std::vector<uint8_t> Derive(const std::string& password, const std::vector<uint8_t>& salt,
                            int iterations) {
    std::vector<uint8_t> out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return out;
}

}  // namespace

std::string HashPassword(const std::string& password, int iterations) {
    // A fresh salt for each call, so two accounts with the same password get different strings.
    const auto salt = RandomBytes(kSaltBytes);
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + Hex(salt) + "$" +
           Hex(Derive(password, salt, iterations));
}

bool VerifyPassword(const std::string& password, const std::string& stored) {
    std::string_view s = stored;
    // Cuts off the text up to the next '$'. Once the input runs out it yields empty parts, so a
    // string with too few fields, such as "a$b", gives "a", "b", "", "" and fails the checks
    // below.
    auto next = [&s](std::string_view& part) {
        const size_t end = s.find('$');
        part = s.substr(0, end);
        s = end == std::string_view::npos ? std::string_view{} : s.substr(end + 1);
    };
    std::string_view scheme, iter_text, salt_hex, hash_hex;
    next(scheme);
    next(iter_text);
    next(salt_hex);
    next(hash_hex);
    int iterations = 0;
    auto [end, ec] =
        std::from_chars(iter_text.data(), iter_text.data() + iter_text.size(), iterations);
    std::vector<uint8_t> salt, expected;
    if (scheme != kScheme || ec != std::errc{} || end != iter_text.data() + iter_text.size() ||
        iterations < 1 || !FromHex(salt_hex, salt) || !FromHex(hash_hex, expected) ||
        expected.size() != kHashBytes) {
        return false;
    }
    // The count and salt come from the stored string, not from the current settings. The
    // comparison below reads kHashBytes from both buffers, which the size check above has made
    // sure of.
    const auto got = Derive(password, salt, iterations);
    return CRYPTO_memcmp(got.data(), expected.data(), kHashBytes) == 0;
}

std::string NewToken() {
    return Hex(RandomBytes(32));
}

// Unsalted, so a token always maps to the same value and can be looked up by it. The slow
// derivation is meant for guessable passwords; NewToken's values are 32 random bytes.
std::string TokenHash(const std::string& token) {
    return crypto::Sha256Hex(token);
}

}  // namespace dawnforge::server
