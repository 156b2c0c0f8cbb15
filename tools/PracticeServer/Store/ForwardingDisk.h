// A file system for SQLite that forwards every call of each file that it opens to the file system beneath it, the
// default one when it was made: what a wrapper that changes a call or two derives from, overriding only those.
#pragma once

#include <sqlite3.h>

#include <string>
#include <utility>

namespace Practice::Store {

class ForwardingDisk {
public:
    /// A file that it opened, with what SQLite opened it as.
    struct File {
        sqlite3_file base;
        sqlite3_file* below;
        ForwardingDisk* disk;
        const char* name;  // SQLite's, kept by it while the file is open; null for a file without one
        int flags;         // SQLite's, such as SQLITE_OPEN_MAIN_DB or SQLITE_OPEN_WAL

        bool IsWorld() const { return (flags & SQLITE_OPEN_MAIN_DB) != 0; }
        bool IsLog() const { return (flags & SQLITE_OPEN_WAL) != 0; }
        int Write(const void* from, int size, sqlite3_int64 at)
        {
            return below->pMethods->xWrite(below, from, size, at);
        }
        int Sync(int syncFlags) { return below->pMethods->xSync(below, syncFlags); }
    };

    /// Registered under `name`; as the default while it lives when `asDefault`, the one beneath it default again after.
    ForwardingDisk(std::string name, bool asDefault)
        : m_below(sqlite3_vfs_find(nullptr)), m_name(std::move(name)), m_default(asDefault)
    {
        m_vfs = *m_below;
        m_vfs.zName = m_name.c_str();
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_below->szOsFile;
        m_vfs.pAppData = this;
        m_vfs.xOpen = &Open;
        m_vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
            return static_cast<ForwardingDisk*>(vfs->pAppData)->Sleep(microseconds);
        };
        sqlite3_vfs_register(&m_vfs, asDefault ? 1 : 0);
    }
    virtual ~ForwardingDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        if (m_default)
            sqlite3_vfs_register(m_below, 1);
    }
    ForwardingDisk(const ForwardingDisk&) = delete;
    ForwardingDisk& operator=(const ForwardingDisk&) = delete;

    const char* GetName() const { return m_name.c_str(); }

protected:
    virtual int Write(File& file, const void* from, int size, sqlite3_int64 at) { return file.Write(from, size, at); }
    virtual int Sync(File& file, int flags) { return file.Sync(flags); }
    /// SQLite's wait for a lock that another connection holds, and between its tries to read the log's index.
    virtual int Sleep(int microseconds) { return m_below->xSleep(m_below, microseconds); }

private:
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Below(sqlite3_file* file) { return Of(file).below; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* disk = static_cast<ForwardingDisk*>(vfs->pAppData);
        File& opened = Of(file);
        opened.below = reinterpret_cast<sqlite3_file*>(&opened + 1);
        opened.disk = disk;
        opened.name = name;
        opened.flags = flags;
        const int result = disk->m_below->xOpen(disk->m_below, name, opened.below, flags, outFlags);
        opened.base.pMethods = opened.below->pMethods ? &kMethods : nullptr;
        return result;
    }

    static const sqlite3_io_methods kMethods;

    sqlite3_vfs* m_below;
    sqlite3_vfs m_vfs{};
    std::string m_name;
    bool m_default;
};

// Defined once the class is whole, so that the calls that it changes reach what a wrapper overrides.
inline const sqlite3_io_methods ForwardingDisk::kMethods = {
    3,
    [](sqlite3_file* f) { return Below(f)->pMethods->xClose(Below(f)); },
    [](sqlite3_file* f, void* to, int n, sqlite3_int64 at) { return Below(f)->pMethods->xRead(Below(f), to, n, at); },
    [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) { return Of(f).disk->Write(Of(f), from, n, at); },
    [](sqlite3_file* f, sqlite3_int64 size) { return Below(f)->pMethods->xTruncate(Below(f), size); },
    [](sqlite3_file* f, int flags) { return Of(f).disk->Sync(Of(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Below(f)->pMethods->xFileSize(Below(f), size); },
    [](sqlite3_file* f, int lock) { return Below(f)->pMethods->xLock(Below(f), lock); },
    [](sqlite3_file* f, int lock) { return Below(f)->pMethods->xUnlock(Below(f), lock); },
    [](sqlite3_file* f, int* out) { return Below(f)->pMethods->xCheckReservedLock(Below(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Below(f)->pMethods->xFileControl(Below(f), op, arg); },
    [](sqlite3_file* f) { return Below(f)->pMethods->xSectorSize(Below(f)); },
    [](sqlite3_file* f) { return Below(f)->pMethods->xDeviceCharacteristics(Below(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** to) {
        return Below(f)->pMethods->xShmMap(Below(f), page, size, extend, to);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return Below(f)->pMethods->xShmLock(Below(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Below(f)->pMethods->xShmBarrier(Below(f)); },
    [](sqlite3_file* f, int remove) { return Below(f)->pMethods->xShmUnmap(Below(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** to) { return Below(f)->pMethods->xFetch(Below(f), at, n, to); },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Below(f)->pMethods->xUnfetch(Below(f), at, p); },
};

}  // namespace Practice::Store
