#pragma once

#include <optional>
#include <string>

#include "persistence/game_data.h"
#include "persistence/player_prefs_pro2.h"

namespace dawnforge {

// Keeps the save record safe: a save replaces the old record in one commit and keeps the
// previous ones as backups; a stored record that cannot be read is set aside, never
// overwritten, and the newest readable backup takes its place.
class RecordVault {
public:
    static constexpr const char* kRecordKey = "gameData";
    static constexpr int kBackups = 3;
    // Plain preference that tells the lobby what happened at load, until it has told the
    // player: 1 = restored from a backup, 2 = nothing readable, a new game was started.
    static constexpr const char* kNoticeKey = "RECORD_RESTORED";

    explicit RecordVault(PlayerPrefsPro2& prefs) : prefs_(prefs) {}

    bool HasRecord() const { return prefs_.HasKey(kRecordKey); }

    // Writes `record` as the current record; the old current one becomes the newest
    // backup. All in one transaction. False (and nothing changed) when the store failed.
    bool Save(const GameData& record);
    // The same, from text already encrypted (a cloud copy, an import).
    bool SaveStoredText(const std::string& stored_text);

    struct LoadResult {
        std::optional<GameData> record;  // nothing: no record at all (or none readable)
        bool recovered = false;          // the current record was unreadable
        int backup_used = 0;             // 1 = newest backup, ... (0: none)
        std::string set_aside_as;        // the copy name the unreadable text was kept under
    };
    // Reads the current record, recovering as described above. Recovery is written to the
    // store at once so the next start finds a readable record, unless `apply` is false
    // (a tool that only looks).
    LoadResult Load(bool apply = true);

    std::vector<std::string> BackupNames() const;

private:
    bool RotateAndWrite(const std::string& stored_text);

    PlayerPrefsPro2& prefs_;
    // The text this process last read or wrote as the current record: the same text
    // saved again adds no backup, and comparing in memory spares a read of the entry.
    std::optional<std::string> current_text_;
};

}  // namespace dawnforge
