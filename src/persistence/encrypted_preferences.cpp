/*
 * Turns JSON text into the encrypted text kept in the preference store and back, and makes the
 * entry names. Init sets the key that Encrypt and Decrypt share through one cached cipher. The
 * lossy UTF-8 decoder serves both the entry names and the decrypted text, so changing its output
 * would change the names under which existing entries are found.
 */
#include "persistence/encrypted_preferences.h"

#include "platform/crypto/crypto.h"

namespace dawnforge {

namespace {

// Writes a code point in one to four bytes without checking it; the decoder passes in only valid
// code points or U+FFFD.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string DecodeUtf8Lossy(std::string_view bytes) {
    std::string out;
    // The worst case is one replacement, three bytes long, for each input byte; valid sequences
    // keep their length.
    out.reserve(bytes.size() * 3);
    size_t i = 0;
    const size_t n = bytes.size();
    auto at = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    while (i < n) {
        const uint8_t b0 = at(i);
        if (b0 < 0x80) {
            out += static_cast<char>(b0);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte, which rules out overlong forms,
        // surrogates and code points above U+10FFFF.
        int len = 0;
        uint8_t lo = 0x80, hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            // These bytes cannot start a sequence: stray continuation bytes, 0xC0, 0xC1 and 0xF5
            // upwards. Each is replaced singly.
            AppendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E2 82 AC, len is 3 and the mask
        // 0x0F, giving 2; the next bytes make it 0x82, then 0x20AC.
        uint32_t cp = b0 & (0xFF >> (len + 1));
        int taken = 1;
        for (; taken < len; ++taken) {
            if (i + static_cast<size_t>(taken) >= n) break;
            const uint8_t b = at(i + static_cast<size_t>(taken));
            const uint8_t min = taken == 1 ? lo : 0x80;
            const uint8_t max = taken == 1 ? hi : 0xBF;
            if (b < min || b > max) break;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (taken == len) {
            AppendUtf8(out, cp);
        } else {
            AppendUtf8(out, 0xFFFD);  // one replacement for the valid prefix read so far
        }
        // Skips only the bytes accepted, at least one, so the byte that broke the sequence is read
        // again as a new start. E2 82 41 gives one U+FFFD and then "A".
        i += static_cast<size_t>(taken);
    }
    return out;
}

void EncryptedPreferences::Init(std::string_view secretKey) {
    secret = crypto::Md5(secretKey);
    // The cipher is rebuilt together with the secret, so one made under an earlier key is not used
    // again.
    cipher_ = std::make_unique<crypto::TripleDesEcb>(secret);
}

std::string EncryptedPreferences::EntryName(std::string_view key) {
    const auto digest = crypto::Md5(key);
    return DecodeUtf8Lossy(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string EncryptedPreferences::Encrypt(std::string_view json_text) const {
    if (!cipher_) cipher_ = std::make_unique<crypto::TripleDesEcb>(secret);
    return crypto::Base64Encode(cipher_->Encrypt(json_text));
}

std::optional<std::string> EncryptedPreferences::Decrypt(std::string_view stored_text) const {
    auto cipher = crypto::Base64Decode(stored_text);
    // Text that is not Base64 or does not decrypt yields nothing. Bytes that decrypt but are not
    // valid UTF-8 do not fail here; they become U+FFFD, and it is left to the JSON reader to
    // reject the result.
    if (!cipher) return std::nullopt;
    if (!cipher_) cipher_ = std::make_unique<crypto::TripleDesEcb>(secret);
    auto plain = cipher_->Decrypt(*cipher);
    if (!plain) return std::nullopt;
    return DecodeUtf8Lossy(*plain);
}

}  // namespace dawnforge
