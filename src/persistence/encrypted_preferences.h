#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/crypto.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

// The encrypted layer over the preference store. An object is stored as its JSON text,
// Triple DES encrypted under the MD5 of the store passphrase, Base64 encoded, under an
// entry name made from the MD5 of the logical key.
//
// A type T is stored through two functions found by argument-dependent lookup:
//   std::string ToJsonText(const T&);
//   bool FromJsonText(std::string_view json, T& into);   // false: not a T
//
// It is an object over one store rather than a static class, so that tests and tools can
// hold several stores side by side; the game has exactly one, owned by the data manager.
class EncryptedPreferences {
  public:
    explicit EncryptedPreferences(PreferenceStore& store) : store_(store) {}

    // `secret` = MD5 of the UTF-8 bytes of the passphrase. Called once, before any read.
    void Init(std::string_view secretKey);

    template <class T>
    bool SetClass(std::string_view key, const T& value) {
        return store_.SetString(EntryName(key), Encrypt(ToJsonText(value)));
    }
    template <class T>
    std::string StoredTextOf(std::string_view key, const T& value) const {
        (void)key;
        return Encrypt(ToJsonText(value));
    }
    // Nothing when the entry is absent, not Base64, does not decrypt under this passphrase
    // or does not parse as a T.
    template <class T>
    std::optional<T> GetClass(std::string_view key) const {
        if (!HasKey(key)) return std::nullopt;
        return GetClassFromText<T>(key, store_.GetString(EntryName(key)));
    }
    template <class T>
    std::optional<T> GetClassFromText(std::string_view key,
                                      std::string_view IntoStringData_) const {
        (void)key;
        auto json = Decrypt(IntoStringData_);
        if (!json) return std::nullopt;
        T value{};
        if (!FromJsonText(*json, value)) return std::nullopt;
        return value;
    }

    bool HasKey(std::string_view key) const { return store_.HasKey(EntryName(key)); }
    bool DeleteKey(std::string_view key) { return store_.DeleteKey(EntryName(key)); }
    bool DeleteAll() { return store_.DeleteAll(); }

    // The steps on their own, for the record tools and the backup logic.
    std::string Encrypt(std::string_view json_text) const;
    std::optional<std::string> Decrypt(std::string_view stored_text) const;
    // The stored entry text of `key`, or "" when absent.
    std::string StoredText(std::string_view key) const { return store_.GetString(EntryName(key)); }

    // MD5 of the key's UTF-8 bytes, read back as UTF-8 with U+FFFD for each invalid
    // sequence; independent of the passphrase.
    static std::string EntryName(std::string_view key);

    PreferenceStore& Store() { return store_; }

  private:
    PreferenceStore& store_;
    std::array<uint8_t, 16> secret{};
    // The cipher under `secret`, remembering its blocks across the saves of a session.
    mutable std::unique_ptr<crypto::TripleDesEcb> cipher_;
};

// Decodes bytes as UTF-8, putting U+FFFD in place of each maximal invalid subsequence
// (the Unicode recommended practice), and returns the result encoded as UTF-8.
std::string DecodeUtf8Lossy(std::string_view bytes);

}  // namespace dawnforge
