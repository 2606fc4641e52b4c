#include "platform/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace dawnforge::crypto {

namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// A failure here means OpenSSL itself is broken (no memory, no provider): not a game
// condition, so it is not reported as a value.
[[noreturn]] void Fatal(const char* what) {
    throw std::runtime_error(what);
}

std::string Hex(const uint8_t* p, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = kDigits[p[i] >> 4];
        out[2 * i + 1] = kDigits[p[i] & 15];
    }
    return out;
}

void Digest(const EVP_MD* md, std::string_view data, uint8_t* out, unsigned* len) {
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, len) != 1) {
        Fatal("digest failed");
    }
}

// EVP wants the three 8-byte keys of DES-EDE3 laid out in one 24-byte key.
std::array<uint8_t, 24> ExpandKey(const std::array<uint8_t, 16>& key) {
    std::array<uint8_t, 24> k{};
    std::copy(key.begin(), key.end(), k.begin());
    std::copy(key.begin(), key.begin() + 8, k.begin() + 16);
    return k;
}

bool Crypt(bool encrypt, const std::array<uint8_t, 16>& key, const uint8_t* in, size_t n,
           Bytes& out) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fatal("no cipher context");
    const auto k = ExpandKey(key);
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, k.data(), nullptr,
                          encrypt ? 1 : 0) != 1) {
        Fatal("Triple DES is not available");
    }
    out.resize(n + 8);
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len1, in, static_cast<int>(n)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) return false;
    out.resize(static_cast<size_t>(len1 + len2));
    return true;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::array<uint8_t, 16> Md5(std::string_view data) {
    std::array<uint8_t, 16> out{};
    unsigned len = 0;
    Digest(EVP_md5(), data, out.data(), &len);
    return out;
}

std::string Sha256Hex(std::string_view data) {
    uint8_t out[32];
    unsigned len = 0;
    Digest(EVP_sha256(), data, out, &len);
    return Hex(out, len);
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    uint8_t out[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const uint8_t*>(data.data()), data.size(), out, &len) == nullptr) {
        Fatal("HMAC failed");
    }
    return Hex(out, len);
}

Bytes TripleDesEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain) {
    Bytes out;
    if (!Crypt(true, key, reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), out)) {
        Fatal("Triple DES encryption failed");
    }
    return out;
}

std::optional<std::string> TripleDesDecrypt(const std::array<uint8_t, 16>& key,
                                            const Bytes& cipher) {
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    Bytes out;
    if (!Crypt(false, key, cipher.data(), cipher.size(), out)) return std::nullopt;
    return std::string(out.begin(), out.end());
}

struct TripleDesEcb::Contexts {
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> encrypt, decrypt;
};

namespace {

std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> BlockContext(const std::array<uint8_t, 16>& key,
                                                            bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fatal("no cipher context");
    const auto k = ExpandKey(key);
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, k.data(), nullptr,
                          encrypt ? 1 : 0) != 1) {
        Fatal("Triple DES is not available");
    }
    // Whole blocks only, padded here: the context then keeps nothing between calls.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    return ctx;
}

// Past this many remembered blocks (a few records' worth) the memory starts over.
constexpr size_t kMaxKnownBlocks = size_t{1} << 16;

}  // namespace

TripleDesEcb::TripleDesEcb(const std::array<uint8_t, 16>& key)
    : contexts_(new Contexts{BlockContext(key, true), BlockContext(key, false)}) {}

TripleDesEcb::~TripleDesEcb() = default;

void TripleDesEcb::Map(bool encrypt, const uint8_t* in, size_t n, uint8_t* out) {
    auto& known = encrypt ? to_cipher_ : to_plain_;
    auto& back = encrypt ? to_plain_ : to_cipher_;
    if (known.size() + n / 8 > kMaxKnownBlocks) {
        to_cipher_.clear();
        to_plain_.clear();
    }
    missing_.clear();
    for (size_t i = 0; i < n; i += 8) {
        uint64_t block;
        std::memcpy(&block, in + i, 8);
        if (known.try_emplace(block, 0).second) missing_.push_back(block);
    }
    if (!missing_.empty()) {
        worked_.resize(missing_.size());
        EVP_CIPHER_CTX* ctx = encrypt ? contexts_->encrypt.get() : contexts_->decrypt.get();
        int len = 0;
        if (EVP_CipherUpdate(ctx, reinterpret_cast<uint8_t*>(worked_.data()), &len,
                             reinterpret_cast<const uint8_t*>(missing_.data()),
                             static_cast<int>(missing_.size() * 8)) != 1 ||
            static_cast<size_t>(len) != missing_.size() * 8) {
            Fatal("Triple DES failed");
        }
        for (size_t k = 0; k < missing_.size(); ++k) {
            known[missing_[k]] = worked_[k];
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
    const size_t pad = 8 - plain.size() % 8;
    Bytes padded(plain.size() + pad, static_cast<uint8_t>(pad));
    std::copy(plain.begin(), plain.end(), padded.begin());
    Bytes out(padded.size());
    Map(true, padded.data(), padded.size(), out.data());
    return out;
}

std::optional<std::string> TripleDesEcb::Decrypt(const Bytes& cipher) {
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    Bytes plain(cipher.size());
    Map(false, cipher.data(), cipher.size(), plain.data());
    const uint8_t pad = plain.back();
    if (pad < 1 || pad > 8) return std::nullopt;
    const auto end = plain.end() - pad;
    if (!std::all_of(end, plain.end(), [pad](uint8_t b) { return b == pad; })) return std::nullopt;
    return std::string(plain.begin(), end);
}

std::string Base64Encode(const Bytes& data) {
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
    if (text.size() % 4 != 0) return std::nullopt;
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
            if (pad > 0) return std::nullopt;
            int8_t d = kValues[static_cast<uint8_t>(c)];
            if (d < 0) return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v & 0xff));
    }
    return out;
}

}  // namespace dawnforge::crypto
