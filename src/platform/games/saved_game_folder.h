#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dawnforge {

// Writes `bytes` to `path` so that a reader finds either the old file or the new one, never
// a part: a temporary file beside it, flushed to disk, renamed over the old one, and the
// folder flushed so the rename itself survives a power cut. False with `error` set when any
// step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

// The whole file; nothing with `error` empty when it does not exist, nothing with `error`
// set when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

// One saved-game slot as the folder keeps it: the game's bytes and what the service
// shows about them.
struct SavedGameFile {
    std::string data;
    double played_seconds = 0.0;
    int64_t saved_unix_ms = 0;
};

// Saved-game slots as files in a folder of their own ("NAME.sav"). Pointing the folder at
// a synced one moves the slots between machines, so every write is atomic and the file
// carries its own save time (a sync tool may change the file's).
class SavedGameFolder {
  public:
    explicit SavedGameFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Letters, digits, '_' and '-', 1 to 64 of them: a name is a file name.
    static bool ValidSlotName(std::string_view name);

    struct ReadResult {
        bool exists = false;
        SavedGameFile file;
    };
    // Nothing with `error` set when the folder or the file cannot be read.
    std::optional<ReadResult> Read(std::string_view name, std::string& error) const;
    // Creates the folder when needed.
    bool Write(std::string_view name, const SavedGameFile& file, std::string& error) const;

    std::filesystem::path PathOf(std::string_view name) const;
    const std::filesystem::path& dir() const { return dir_; }

    // The file's text: one header line, then the data as it was given.
    static std::string Encode(const SavedGameFile& file);
    // A file without the header (copied in by hand) is all data, played time unknown.
    static SavedGameFile Decode(std::string_view text);

  private:
    std::filesystem::path dir_;
};

}  // namespace dawnforge
