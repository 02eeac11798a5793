// The two ways in which storage fails. Both carry a cause that can be shown to the user.
#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString& cause) : std::runtime_error(cause.toStdString()) {}

    QString cause() const { return QString::fromUtf8(what()); }
};

class DatabaseError : public StorageError {
public:
    using StorageError::StorageError;
};

class FileError : public StorageError {
public:
    FileError(QString path, const QString& cause) : StorageError(cause), path_(std::move(path)) {}

    const QString& path() const { return path_; }

private:
    QString path_;
};
