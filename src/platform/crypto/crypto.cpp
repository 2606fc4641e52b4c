// The block-level DES, MD5 and SHA-256 calls: OpenSSL 3 keeps them (deprecated in favour
// of EVP) and they need none of EVP's provider and configuration set-up, which took a tenth
// of the start of a headless command.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/crypto/crypto.h"

#include <openssl/des.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace dawnforge::crypto {

namespace {

// Two digits per byte, high half first: 0xAF gives "af".
std::string Hex(const uint8_t* p, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = kDigits[p[i] >> 4];
        out[2 * i + 1] = kDigits[p[i] & 15];
    }
    return out;
}

// Two-key Triple DES: K1, then K2, then K1 again.
struct Schedule {
    DES_key_schedule k1, k2;
    // The unchecked calls do not test parity bits, so any 16 bytes make a key and construction has
    // no failure to report.
    explicit Schedule(const std::array<uint8_t, 16>& key) {
        DES_cblock b1, b2;
        std::memcpy(b1, key.data(), 8);
        std::memcpy(b2, key.data() + 8, 8);
        DES_set_key_unchecked(&b1, &k1);
        DES_set_key_unchecked(&b2, &k2);
    }
    void Block(bool encrypt, const uint8_t* in, uint8_t* out) const {
        // Working on local copies lets `in` and `out` be the same memory, which TripleDesEncrypt
        // relies on. The const_casts below are there because OpenSSL declares the schedules as
        // non-const parameters.
        DES_cblock i, o;
        std::memcpy(i, in, 8);
        DES_ecb3_encrypt(&i, &o, const_cast<DES_key_schedule*>(&k1),
                         const_cast<DES_key_schedule*>(&k2), const_cast<DES_key_schedule*>(&k1),
                         encrypt ? DES_ENCRYPT : DES_DECRYPT);
        std::memcpy(out, o, 8);
    }
    void Blocks(bool encrypt, const uint8_t* in, size_t n, uint8_t* out) const {
        // A trailing part shorter than 8 bytes would be left out, so callers pass whole blocks.
        for (size_t i = 0; i + 8 <= n; i += 8) Block(encrypt, in + i, out + i);
    }
};

Bytes Pad(const uint8_t* in, size_t n) {
    // Between 1 and 8, never 0: 13 bytes get three bytes of 3, and 16 bytes get a whole extra
    // block of 8s. Unpad can therefore always read a count from the last byte.
    const size_t pad = 8 - n % 8;
    // The text, then the padding after it (filling a buffer of n + pad made GCC 12 warn of
    // an overflow where n + pad wraps, which no text does).
    Bytes padded(in, in + n);
    padded.insert(padded.end(), pad, static_cast<uint8_t>(pad));
    return padded;
}

// The text without its PKCS#7 padding; nothing when the padding is wrong.
std::optional<std::string> Unpad(const Bytes& plain) {
    // `plain` must not be empty; both decrypting functions return before this when the cipher text
    // is empty.
    const uint8_t pad = plain.back();
    if (pad < 1 || pad > 8) return std::nullopt;
    // Cannot step before the beginning: `pad` is at most 8 and `plain` holds at least one whole
    // block.
    const auto end = plain.end() - pad;
    if (!std::all_of(end, plain.end(), [pad](uint8_t b) { return b == pad; })) return std::nullopt;
    return std::string(plain.begin(), end);
}

// Base64Encode indexes this by value, and Base64Decode builds its reverse table from it, so the
// two agree.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::array<uint8_t, 16> Md5(std::string_view data) {
    std::array<uint8_t, 16> out{};
    MD5(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out.data());
    return out;
}

std::string Sha256Hex(std::string_view data) {
    uint8_t out[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const uint8_t*>(data.data()), data.size(), out);
    return Hex(out, sizeof out);
}

// RFC 2104 over SHA-256 (64-byte blocks).
std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    uint8_t block[64] = {};
    // A key longer than one block is replaced by its 32-byte digest; a shorter one is followed by
    // the zeros already in `block`. A key of exactly 64 bytes is used as it is.
    if (key.size() > sizeof block) {
        SHA256(reinterpret_cast<const uint8_t*>(key.data()), key.size(), block);
    } else {
        std::memcpy(block, key.data(), key.size());
    }
    uint8_t pad[64];
    uint8_t inner[SHA256_DIGEST_LENGTH], out[SHA256_DIGEST_LENGTH];
    SHA256_CTX ctx;
    for (size_t i = 0; i < sizeof pad; ++i) pad[i] = block[i] ^ 0x36;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, pad, sizeof pad);
    SHA256_Update(&ctx, data.data(), data.size());
    SHA256_Final(inner, &ctx);
    // The outer pass starts again from `block`, not from the inner pad, so `block` must stay
    // unchanged until here.
    for (size_t i = 0; i < sizeof pad; ++i) pad[i] = block[i] ^ 0x5c;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, pad, sizeof pad);
    SHA256_Update(&ctx, inner, sizeof inner);
    SHA256_Final(out, &ctx);
    return Hex(out, sizeof out);
}

Bytes TripleDesEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain) {
    Bytes out = Pad(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
    // Enciphers in place. A 3-byte text was padded to 8 bytes, so one block comes out.
    Schedule(key).Blocks(true, out.data(), out.size(), out.data());
    return out;
}

std::optional<std::string> TripleDesDecrypt(const std::array<uint8_t, 16>& key,
                                            const Bytes& cipher) {
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    Bytes plain(cipher.size());
    Schedule(key).Blocks(false, cipher.data(), cipher.size(), plain.data());
    return Unpad(plain);
}

// Defined here so that the header needs no OpenSSL types.
struct TripleDesEcb::Contexts {
    Schedule schedule;
};

namespace {

// Past this many remembered blocks (a few records' worth) the memory starts over.
constexpr size_t kMaxKnownBlocks = size_t{1} << 16;

}  // namespace

TripleDesEcb::TripleDesEcb(const std::array<uint8_t, 16>& key)
    : contexts_(new Contexts{Schedule(key)}) {}

// Must stand after the definition of Contexts, since unique_ptr needs the complete type to delete
// it.
TripleDesEcb::~TripleDesEcb() = default;

// Works in three passes: collect the blocks not yet known, encipher or decipher those in one run,
// then write the output wholly from the map. `n` must be a multiple of 8.
void TripleDesEcb::Map(bool encrypt, const uint8_t* in, size_t n, uint8_t* out) {
    auto& known = encrypt ? to_cipher_ : to_plain_;
    auto& back = encrypt ? to_plain_ : to_cipher_;
    // Both maps are cleared together, as each pair is stored in both. The test comes before the
    // insertions, so a text of more than 65536 blocks (512 KiB) still goes in whole and is dropped
    // by the next call.
    if (known.size() + n / 8 > kMaxKnownBlocks) {
        to_cipher_.clear();
        to_plain_.clear();
    }
    missing_.clear();
    for (size_t i = 0; i < n; i += 8) {
        uint64_t block;
        // The host's byte order does not matter, because the number serves as a map key and is
        // copied back out the same way.
        std::memcpy(&block, in + i, 8);
        // The placeholder 0 makes a repeated block count as known at once, so a block occurring a
        // hundred times is worked out once. The real value must replace it before the last loop
        // reads it.
        if (known.try_emplace(block, 0).second) missing_.push_back(block);
    }
    if (!missing_.empty()) {
        worked_.resize(missing_.size());
        contexts_->schedule.Blocks(encrypt, reinterpret_cast<const uint8_t*>(missing_.data()),
                                   missing_.size() * 8, reinterpret_cast<uint8_t*>(worked_.data()));
        for (size_t k = 0; k < missing_.size(); ++k) {
            known[missing_[k]] = worked_[k];
            // Under one key a block and its result determine each other, so the opposite direction
            // is learned for free.
            back[worked_[k]] = missing_[k];
        }
    }
    for (size_t i = 0; i < n; i += 8) {
        uint64_t block;
        std::memcpy(&block, in + i, 8);
        std::memcpy(out + i, &known.find(block)->second, 8);
    }
}

Bytes TripleDesEcb::Encrypt(std::string_view plain) {
    const Bytes padded = Pad(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
    Bytes out(padded.size());
    Map(true, padded.data(), padded.size(), out.data());
    return out;
}

std::optional<std::string> TripleDesEcb::Decrypt(const Bytes& cipher) {
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    Bytes plain(cipher.size());
    Map(false, cipher.data(), cipher.size(), plain.data());
    return Unpad(plain);
}

std::string Base64Encode(const Bytes& data) {
    // Filling with '=' beforehand supplies the padding: the code below overwrites just the places
    // that carry data.
    std::string out((data.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    const uint8_t* p = data.data();
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3, o += 4) {
        const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    if (const size_t rest = data.size() - i; rest > 0) {
        // One byte left over, 0x4D: v is 0x4D0000, the two digits are 19 and 16, and the result is
        // "TQ==".
        uint32_t v = uint32_t{p[i]} << 16;
        if (rest == 2) v |= uint32_t{p[i + 1]} << 8;
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    auto is_space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    // Empty text passes and decodes to an empty result, which differs from nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    // Built once, on first use. Characters outside the alphabet keep -1, so a space or line break
    // inside the text is refused below.
    static const auto kValues = [] {
        std::array<int8_t, 256> t{};
        t.fill(-1);
        for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
        return t;
    }();
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            if (c == '=') {
                // Padding only in the last quartet, only in its last two places, only trailing.
                if (!last || j < 2) return std::nullopt;
                ++pad;
                v <<= 6;
                continue;
            }
            // A digit after an '=' is refused, as in "TQ=Q".
            if (pad > 0) return std::nullopt;
            int8_t d = kValues[static_cast<uint8_t>(c)];
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        // Each '=' takes away one byte: "TQ==" has pad 2 and gives the single byte 0x4D.
        if (pad < 2) out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v & 0xff));
    }
    return out;
}

}  // namespace dawnforge::crypto
