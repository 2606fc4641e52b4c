#include "persistence/record_vault.h"

#include <chrono>
#include <cstdio>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

constexpr std::string_view kBackupPrefix = "backup.";
constexpr std::string_view kAsidePrefix = "unreadable.";

// Backups sort by name, so the sequence number is zero-padded.
std::string BackupName(long long seq) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "backup.%012lld", seq);
    return buf;
}

long long BackupSeq(const std::string& name) { return std::stoll(name.substr(kBackupPrefix.size())); }

}  // namespace

std::vector<std::string> RecordVault::BackupNames() const {
    std::vector<std::string> out;
    for (auto& n : prefs_.Store().ListCopyNames()) {
        if (n.starts_with(kBackupPrefix)) out.push_back(n);
    }
    return out;  // oldest first
}

bool RecordVault::RotateAndWrite(const std::string& stored_text) {
    PreferenceStore& store = prefs_.Store();
    const std::string entry = PlayerPrefsPro2::EntryName(kRecordKey);
    PreferenceStore::Transaction tx(store);
    if (store.KindOf(entry) == PreferenceStore::Kind::String) {
        auto backups = BackupNames();
        // Saving the same text again adds no history; it would only push older copies out.
        if (!current_text_) current_text_ = store.GetString(entry);
        if (*current_text_ != stored_text) {
            long long next = backups.empty() ? 1 : BackupSeq(backups.back()) + 1;
            if (!store.CopyEntryTo(entry, BackupName(next))) return false;
            backups.push_back(BackupName(next));
        }
        for (size_t i = 0; i + kBackups < backups.size(); ++i) {
            if (!store.DeleteCopy(backups[i])) return false;
        }
    }
    current_text_.reset();
    if (!store.SetString(entry, stored_text) || !tx.Commit()) return false;
    current_text_ = stored_text;
    return true;
}

bool RecordVault::Save(const GameData& record) {
    return RotateAndWrite(prefs_.GetStringData(kRecordKey, record));
}

bool RecordVault::SaveStoredText(const std::string& stored_text) {
    return RotateAndWrite(stored_text);
}

RecordVault::LoadResult RecordVault::Load(bool apply) {
    LoadResult result;
    if (!HasRecord()) return result;
    PreferenceStore& store = prefs_.Store();
    const std::string entry = PlayerPrefsPro2::EntryName(kRecordKey);
    const std::string current = store.GetString(entry);
    if (auto record = prefs_.GetClass_String<GameData>(kRecordKey, current)) {
        result.record = std::move(record);
        current_text_ = current;
        return result;
    }
    current_text_.reset();

    // Unreadable. Keep the text under a name of its own, then fall back to the newest
    // backup that reads; with none, the current entry goes so a new game can start.
    result.recovered = true;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::string aside = std::string(kAsidePrefix) + std::to_string(now);
    for (int n = 2; store.GetCopy(aside); ++n) {
        aside = std::string(kAsidePrefix) + std::to_string(now) + "-" + std::to_string(n);
    }
    result.set_aside_as = aside;

    if (!apply) {
        auto backups = BackupNames();
        for (size_t i = backups.size(); i-- > 0;) {
            auto copy = store.GetCopy(backups[i]);
            if (!copy) continue;
            if (auto record = prefs_.GetClass_String<GameData>(kRecordKey, copy->text)) {
                result.record = std::move(record);
                result.backup_used = static_cast<int>(backups.size() - i);
                break;
            }
        }
        return result;
    }

    PreferenceStore::Transaction tx(store);
    bool ok = store.SetCopy(aside, current);
    auto backups = BackupNames();
    for (int i = static_cast<int>(backups.size()) - 1; ok && i >= 0; --i) {
        auto copy = store.GetCopy(backups[static_cast<size_t>(i)]);
        if (!copy) continue;
        if (auto record = prefs_.GetClass_String<GameData>(kRecordKey, copy->text)) {
            result.record = std::move(record);
            result.backup_used = static_cast<int>(backups.size()) - i;
            ok = store.SetString(entry, copy->text);
            break;
        }
    }
    if (ok && !result.record) ok = store.DeleteKey(entry);
    if (ok) ok = store.SetInt(kNoticeKey, result.record ? 1 : 2);
    if (!ok || !tx.Commit()) {
        LogError("the save record could not be read, and setting it aside failed: " +
                 store.LastError());
        // Nothing was changed on disk; run on what could be read, save nothing over it.
        return result;
    }
    if (result.record) {
        LogWarn("the save record could not be read; it was kept as '" + aside +
                "' and the newest readable backup (" + std::to_string(result.backup_used) +
                ") was restored");
    } else {
        LogWarn("the save record could not be read and no backup could; it was kept as '" +
                aside + "' and a new game will start");
    }
    return result;
}

}  // namespace dawnforge
