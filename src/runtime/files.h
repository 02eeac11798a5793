// Finding, reading and safely replacing files. Every failure is a FileError.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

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
    void take_permissions_of(const QFile& source);
    void commit();

private:
    [[noreturn]] void fail(const QString& cause) const;

    QSaveFile file_;
};

void write_file(const QString& path, QByteArrayView bytes);
/// The copy gets the source's permissions.
void copy_file(const QString& source, const QString& target);

/// What a small file holds now, or that it is missing, for putting back later.
class FileSnapshot {
public:
    explicit FileSnapshot(const QString& path) : path_(path), bytes_(read_file(path)) {}

    void restore() const;

private:
    QString path_;
    std::optional<QByteArray> bytes_;
};
