// Finding, reading and safely replacing files. Every failure is a FileError.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <optional>

/// `name` inside `directory`, joined with the platform's separator.
QString path_in(const QString& directory, const QString& name);

/// The file that `path` means when the case of its name is ignored. The lower-case spelling wins,
/// and is also the answer when there is no such file.
QString find_ignoring_case(const QString& path);

/// Whether both paths exist and lead to the same file, through links or not.
bool is_same_file(const QString& left, const QString& right);

/// The file's bytes, or nothing when there is no such file.
std::optional<QByteArray> read_file(const QString& path);

/// Writes under a temporary name. Until `commit` has succeeded, an older file stays as it was.
class FileWriter {
public:
    explicit FileWriter(const QString& path);

    void write(QByteArrayView bytes);
    /// The file will be readable and writable by whoever may read and write `source`, and no
    /// one else.
    void take_permissions_of(const QString& source);
    void commit();

private:
    /// With the system's or Qt's text, or with the Chinese.
    [[noreturn]] void fail(const QString& cause) const;
    /// With the C library's error number.
    [[noreturn]] void fail(int error) const;

    QSaveFile file_;
};

void write_file(const QString& path, QByteArrayView bytes);
/// The copy gets the source's permissions.
void copy_file(const QString& source, const QString& target);

/// The new content of a file, written in full beside it, which goes in place in step with a
/// database commit. It is tied to the commit by a row that the commit stores: by the row's number
/// and a digest of what the row holds, since a number comes back once its row is deleted. If the
/// program ends before the file is in place, `settle_staged_files` finishes the change at the next
/// start when that very row is stored, and drops it when not.
class StagedFile {
public:
    /// Refuses a target that is read-only. A target that is a symbolic link stays one: what it
    /// leads to gets the content.
    StagedFile(const QString& target, QByteArrayView bytes);
    /// Drops the file unless its commit has happened.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void tie_to(qint64 row, QByteArrayView row_content);
    /// Once the commit has happened. Any file staged for the target before is dropped first, so
    /// that it can never go in place over this one. Should this fail, the next start puts the
    /// file in place.
    void put_in_place();

private:
    QString target_;
    QString staged_;
    bool committed_ = false;
};

/// Whether a file staged for `target` is waiting to go in place, which makes the name taken.
bool has_staged_file(const QString& target);

/// Settles what was staged in `directory` for the files that `is_target` names: for each such
/// file, what was staged with the latest row that `row_content` still finds as it was goes in
/// place, and the rest is dropped. Every other file is left as it is.
void settle_staged_files(const QString& directory,
                         const std::function<bool(const QString& name)>& is_target,
                         const std::function<std::optional<QByteArray>(qint64 row)>& row_content);
