/*
 * Puts an SQLite VFS in front of the default one and passes file calls on to it, except where a
 * test asked for an error. Open fills in a FaultFile whose method table leads to the static
 * functions here, and these step past the FaultFile to the real file and call its own table. Reads
 * are refused by inode, while writes of all files go through FaultVfs::Write and share one budget.
 * Connections must be closed before the FaultVfs goes, since their open files point to its method
 * table and counters.
 */
#include "support/fault_vfs.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace dawnforge::test {

// Our file: the real one's state follows it in the same allocation.
struct FaultFile {
    // Must stay the first member: SQLite knows only a sqlite3_file pointer, and Of casts it
    // straight back to a FaultFile.
    sqlite3_file base;
    FaultVfs* owner;
    bool wal;
    // Decided when the file is opened, so FailReadsOf has to come before the open.
    bool unreadable;
    // this + 1 is the first byte behind this struct, in the room that szOsFile adds for the real
    // layer.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static FaultFile* Of(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f); }
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real(); }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
        // The second condition lets Heal bring back reads on a file that is already open.
        if (Of(f)->unreadable && Of(f)->owner->bad_inode_ != 0) return SQLITE_IOERR_READ;
        return Real(f)->pMethods->xRead(Real(f), p, n, o);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        return Of(f)->owner->Write(Real(f), Of(f)->wal, p, n, o);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
        return Real(f)->pMethods->xShmMap(Real(f), pg, sz, extend, p);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int del) {
        return Real(f)->pMethods->xShmUnmap(Real(f), del);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
        return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags,
                    int* out_flags) {
        auto* owner = static_cast<FaultVfs*>(vfs->pAppData);
        FaultFile* ours = Of(f);
        ours->owner = owner;
        ours->wal = (flags & SQLITE_OPEN_WAL) != 0;
        struct stat st {};
        // SQLite passes a null name for some temporary files, and stat fails for a file not yet
        // created; both count as readable.
        ours->unreadable = owner->bad_inode_ != 0 && name != nullptr && ::stat(name, &st) == 0 &&
                           st.st_ino == owner->bad_inode_;
        ours->base.pMethods = nullptr;
        int rc = owner->real_->xOpen(owner->real_, name, ours->real(), flags, out_flags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. Our pointer
        // therefore follows the real file's pointer and not rc, so the real file gets closed
        // exactly when it needs to be.
        if (ours->real()->pMethods == nullptr) return rc;
        // The table is filled at the first open that yields a real method table, because the
        // version is known only then; later files share it.
        if (owner->methods_.iVersion == 0) {
            const sqlite3_io_methods* r = ours->real()->pMethods;
            sqlite3_io_methods& m = owner->methods_;
            // SQLite uses the version to decide whether it may call the shared-memory and fetch
            // methods, so claiming more than the real layer has could lead to calls through
            // missing pointers.
            m.iVersion = r->iVersion;
            m.xClose = Close;
            m.xRead = Read;
            m.xWrite = Write;
            m.xTruncate = Truncate;
            m.xSync = Sync;
            m.xFileSize = FileSize;
            m.xLock = Lock;
            m.xUnlock = Unlock;
            m.xCheckReservedLock = CheckReservedLock;
            m.xFileControl = FileControl;
            m.xSectorSize = SectorSize;
            m.xDeviceCharacteristics = DeviceCharacteristics;
            m.xShmMap = ShmMap;
            m.xShmLock = ShmLock;
            m.xShmBarrier = ShmBarrier;
            m.xShmUnmap = ShmUnmap;
            m.xFetch = Fetch;
            m.xUnfetch = Unfetch;
        }
        ours->base.pMethods = &owner->methods_;
        return rc;
    }
};

FaultVfs::FaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    if (real_ == nullptr) throw std::runtime_error("no default SQLite file layer");
    name_ = "dawnforge-fault";
    // Copying the real structure keeps its other entries, so operations such as deleting a file
    // run the real functions.
    vfs_ = *real_;
    // Points into name_, which must therefore stay unchanged while the layer is registered.
    vfs_.zName = name_.c_str();
    // SQLite allocates this many bytes for each file: our struct first, then the real layer's
    // state.
    vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = FaultFile::Open;
    vfs_.pNext = nullptr;
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a known layer again is how SQLite makes it the default once more.
    sqlite3_vfs_register(real_, /*makeDflt=*/1);
}

void FaultVfs::FailReadsOf(const std::string& path) {
    struct stat st {};
    // The file must already exist, since its inode is what marks it.
    if (::stat(path.c_str(), &st) != 0) throw std::runtime_error("no such file: " + path);
    bad_inode_ = st.st_ino;
}

void FaultVfs::FailAfter(int64_t bytes, int code) {
    // The budget is an absolute total: with 5000 bytes already written, FailAfter(1000, code) sets
    // it to 6000.
    budget_ = written_ + bytes;
    code_ = code;
}

int FaultVfs::Write(sqlite3_file* real, bool wal, const void* data, int amount,
                    sqlite3_int64 offset) {
    // A write that would cross the budget is refused whole and not counted. With a budget of 6000
    // and 5500 written, 4096 bytes fail, while 500 bytes still fit exactly.
    if (budget_ >= 0 && written_ + amount > budget_) {
        ++failures_;
        return code_;
    }
    written_ += amount;
    // offset + amount is the end of this write. The maximum is kept because a log can be rewritten
    // from its start after a checkpoint.
    if (wal) wal_peak_ = std::max<int64_t>(wal_peak_, offset + amount);
    return real->pMethods->xWrite(real, data, amount, offset);
}

}  // namespace dawnforge::test
