#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace dawnforge::test {

// An SQLite file layer over the real one that fails writes on purpose: once the bytes
// written through it pass a budget, every further write returns the chosen error
// (SQLITE_FULL for a full disk, SQLITE_IOERR_WRITE for a failing one). While the object
// lives it is SQLite's default, so every database opened meanwhile goes through it.
class FaultVfs {
  public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // From now on, writes fail with `code` once `bytes` more have been written.
    void FailAfter(int64_t bytes, int code);
    // Every read through SQLite of this one file (by identity, so a new file under its
    // name reads fine) fails with SQLITE_IOERR_READ: a disk that can no longer read it.
    void FailReadsOf(const std::string& path);
    void Heal() {
        budget_ = -1;
        bad_inode_ = 0;
    }
    int64_t written() const { return written_; }
    int failures() const { return failures_; }
    // The largest size any write-ahead log reached (its furthest byte written).
    int64_t wal_peak() const { return wal_peak_; }

  private:
    friend struct FaultFile;
    int Write(sqlite3_file* real, bool wal, const void* data, int amount, sqlite3_int64 offset);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    sqlite3_io_methods methods_{};
    std::string name_;
    int64_t written_ = 0;
    int64_t budget_ = -1;  // total bytes allowed; -1: no limit
    int code_ = SQLITE_FULL;
    int failures_ = 0;
    int64_t wal_peak_ = 0;
    unsigned long long bad_inode_ = 0;
};

}  // namespace dawnforge::test
