// A disk for SQLite that stops taking writes on demand.
#include "faults/faulty_disk.h"

#include <sqlite3.h>

#include <map>
#include <optional>

namespace {

// SQLite's callbacks carry no context of ours.
sqlite3_vfs* real_disk = nullptr;
sqlite3_vfs faulty_disk;
std::optional<int> operations_left;

/// A copy of a file's methods with two of them replaced. The copy comes first, so the pointer
/// that SQLite keeps to it also leads to the real ones.
struct Methods {
    sqlite3_io_methods faulty;
    const sqlite3_io_methods* real;
};
std::map<const sqlite3_io_methods*, Methods> known_methods;

const sqlite3_io_methods& real_methods(sqlite3_file* file) {
    return *reinterpret_cast<const Methods*>(file->pMethods)->real;
}

bool fails_now() {
    return operations_left && (*operations_left)-- <= 0;
}

int write_file(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    return fails_now() ? SQLITE_FULL : real_methods(file).xWrite(file, bytes, size, offset);
}

int sync_file(sqlite3_file* /*file*/, int /*flags*/) {
    // No test cuts the power, so a sync that is let through need not wait for the real disk.
    return fails_now() ? SQLITE_IOERR_FSYNC : SQLITE_OK;
}

int open_file(sqlite3_vfs* /*disk*/, const char* name, sqlite3_file* file, int flags,
              int* granted) {
    const int result = real_disk->xOpen(real_disk, name, file, flags, granted);
    if (result != SQLITE_OK)
        return result;
    Methods methods{*file->pMethods, file->pMethods};
    methods.faulty.xWrite = write_file;
    methods.faulty.xSync = sync_file;
    file->pMethods = &known_methods.try_emplace(file->pMethods, methods).first->second.faulty;
    return SQLITE_OK;
}

/// Deleting the journal is the very moment of the commit.
int delete_file(sqlite3_vfs* /*disk*/, const char* name, int sync_directory) {
    return fails_now() ? SQLITE_IOERR_DELETE : real_disk->xDelete(real_disk, name, sync_directory);
}

} // namespace

FaultyDisk::FaultyDisk() {
    real_disk = sqlite3_vfs_find(nullptr);
    faulty_disk = *real_disk;
    faulty_disk.zName = "faulty";
    faulty_disk.xOpen = open_file;
    faulty_disk.xDelete = delete_file;
    sqlite3_vfs_register(&faulty_disk, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&faulty_disk);
}

void FaultyDisk::fail_after(int operations) {
    operations_left = operations;
}

void FaultyDisk::mend() {
    operations_left.reset();
}
