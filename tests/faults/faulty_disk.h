// A disk for SQLite that stops taking writes on demand.
#pragma once

/// Passes everything to the real file system. While it lives, it serves every connection opened.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();

    /// Lets this many writes, syncs and deletes through, and fails all that follow.
    static void fail_after(int operations);
    static void mend();
};
