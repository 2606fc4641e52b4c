/*
 * Stores each saved-game slot as one file holding a header line and the game's bytes. Write checks
 * the name, creates the folder, encodes the slot and replaces the file through a temporary one.
 * Read checks the name, loads the file and decodes it, reporting a missing slot as a normal
 * result. The folder path is the only state kept, so each call works from what is on disk at that
 * moment.
 */
#include "platform/games/saved_game_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace dawnforge {

namespace fs = std::filesystem;

namespace {

// Encode writes this prefix and Decode looks for exactly the same bytes. If it changes, existing
// files count as headerless and their header line becomes part of the data.
constexpr std::string_view kHeader = "dawnforge-slot 1 ";

// Reads errno, so it must be called before anything else that could overwrite it.
std::string Errno(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A write may take only part of the bytes or be interrupted by a signal, so it goes on with the
// remainder until none is left.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Returns 0 when the file cannot be examined, the same value that stands for an unknown save time.
// 12 s and 345678901 ns give 12345.
int64_t FileTimeMs(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return int64_t{st.st_mtim.tv_sec} * 1000 + st.st_mtim.tv_nsec / 1'000'000;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // Placed in the target's folder because a rename is atomic only within one file system. The
    // process id keeps two processes apart: "a.sav" in process 42 uses ".a.sav.tmp42".
    const fs::path temp = dir / ("." + path.filename().string() + ".tmp" +
                                 std::to_string(static_cast<long>(::getpid())));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create", temp);
        return false;
    }
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) error = Errno("cannot write", temp);
    // The descriptor is closed after a failed write too, but a close error is reported only if the
    // write succeeded, so the first error is kept.
    if (::close(fd) != 0 && written) {
        error = Errno("cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Errno("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename lives in the folder: without this it may be lost with the power.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place by now; false from here on means only that the rename is
    // not known to be on disk.
    if (dfd < 0) {
        error = Errno("cannot open folder", dir);
        return false;
    }
    const bool synced = ::fsync(dfd) == 0;
    if (!synced) error = Errno("cannot flush folder", dir);
    ::close(dfd);
    return synced;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& error) {
    // Cleared first because callers tell a missing file from an unreadable one by whether this is
    // empty.
    error.clear();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (ec) error = "cannot look at " + path.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Errno("cannot open", path);
        return std::nullopt;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        error = Errno("cannot read", path);
        return std::nullopt;
    }
    return buf.str();
}

// With neither '/' nor '.' allowed, a name cannot lead out of the folder. PathOf does not check
// this itself, so Read and Write call it first.
bool SavedGameFolder::ValidSlotName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

fs::path SavedGameFolder::PathOf(std::string_view name) const {
    return dir_ / (std::string(name) + ".sav");
}

// 12.5 seconds saved at 1700 with data "abc" becomes "dawnforge-slot 1 12.5 1700", a newline and
// "abc". to_chars writes the shortest text that reads back as the same double, which fits the 32
// bytes.
std::string SavedGameFolder::Encode(const SavedGameFile& file) {
    char played[32];
    const auto r = std::to_chars(played, played + sizeof played, file.played_seconds);
    std::string out(kHeader);
    out.append(played, r.ptr);
    out += ' ';
    out += std::to_string(file.saved_unix_ms);
    out += '\n';
    out += file.data;
    return out;
}

// Splits at the first newline only, so the data may contain newlines of its own.
SavedGameFile SavedGameFolder::Decode(std::string_view text) {
    SavedGameFile f;
    const size_t eol = text.find('\n');
    if (!text.starts_with(kHeader) || eol == std::string_view::npos) {
        f.data = std::string(text);
        return f;
    }
    std::string_view head = text.substr(kHeader.size(), eol - kHeader.size());
    const size_t space = head.find(' ');
    const std::string_view played = head.substr(0, space);
    const std::string_view saved =
        space == std::string_view::npos ? std::string_view{} : head.substr(space + 1);
    double p = 0.0;
    int64_t s = 0;
    const auto rp = std::from_chars(played.data(), played.data() + played.size(), p);
    const auto rs = std::from_chars(saved.data(), saved.data() + saved.size(), s);
    // Also reached when the second number is absent, since parsing an empty view fails. The whole
    // text is then kept as data and neither number is used.
    if (rp.ec != std::errc{} || rs.ec != std::errc{}) {
        f.data = std::string(text);
        return f;
    }
    f.played_seconds = p;
    f.saved_unix_ms = s;
    f.data = std::string(text.substr(eol + 1));
    return f;
}

std::optional<SavedGameFolder::ReadResult> SavedGameFolder::Read(std::string_view name,
                                                                 std::string& error) const {
    if (!ValidSlotName(name)) {
        error = "not a slot name: " + std::string(name);
        return std::nullopt;
    }
    const fs::path path = PathOf(name);
    auto text = ReadWholeFile(path, error);
    if (!text) {
        // An empty error means the slot does not exist yet, which is a successful read with
        // `exists` false.
        if (!error.empty()) return std::nullopt;
        return ReadResult{};
    }
    ReadResult r;
    r.exists = true;
    r.file = Decode(*text);
    // Covers files without a header and headers that hold 0.
    if (r.file.saved_unix_ms == 0) r.file.saved_unix_ms = FileTimeMs(path);
    return r;
}

bool SavedGameFolder::Write(std::string_view name, const SavedGameFile& file,
                            std::string& error) const {
    if (!ValidSlotName(name)) {
        error = "not a slot name: " + std::string(name);
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        error = "cannot create " + dir_.string() + ": " + ec.message();
        return false;
    }
    return WriteFileAtomically(PathOf(name), Encode(file), error);
}

}  // namespace dawnforge
