// Finding, reading and safely replacing files.
#include "runtime/files.h"

#include "runtime/causes.h"
#include "runtime/error.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes a rename last through a power cut. Some file systems can't, and the file is in place
// by now either way, so there is nothing to report.
void sync_directory(const QString& directory) {
    const int handle = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

QString path_in(const QString& directory, const QString& name) {
    return QDir::toNativeSeparators(QDir(directory).filePath(name));
}

QString find_ignoring_case(const QString& path) {
    const QFileInfo wanted(path);
    QString lower_case = path_in(wanted.path(), wanted.fileName().toLower());
    if (QFileInfo::exists(lower_case))
        return lower_case;
    for (const QString& name : wanted.dir().entryList(QDir::Files, QDir::Name)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return path_in(wanted.path(), name);
    }
    return lower_case;
}

bool is_same_file(const QString& left, const QString& right) {
    std::error_code missing;
    return std::filesystem::equivalent(QFileInfo(left).filesystemFilePath(),
                                       QFileInfo(right).filesystemFilePath(), missing);
}

std::optional<QByteArray> read_file(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, system_cause(file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError(path, system_cause(file.errorString()));
    return bytes;
}

FileWriter::FileWriter(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly))
        fail(file_.errorString());
}

void FileWriter::write(QByteArrayView bytes) {
    if (file_.write(bytes.data(), bytes.size()) != bytes.size())
        fail(file_.errorString());
}

void FileWriter::take_permissions_of(const QFile& source) {
    struct stat status {};
    if (::fstat(source.handle(), &status) != 0 ||
        ::fchmod(file_.handle(), status.st_mode & 07777) != 0)
        fail(qt_error_string(errno));
}

void FileWriter::commit() {
    // QSaveFile flushes and syncs as well, but renames the file even when that has failed.
    if (!file_.flush())
        fail(file_.errorString());
    if (::fsync(file_.handle()) != 0)
        fail(qt_error_string(errno));
    if (!file_.commit())
        fail(file_.errorString());
    sync_directory(QFileInfo(file_.fileName()).path());
}

void FileWriter::fail(const QString& cause) const {
    throw FileError(file_.fileName(), system_cause(cause));
}

void write_file(const QString& path, QByteArrayView bytes) {
    FileWriter writer(path);
    writer.write(bytes);
    writer.commit();
}

void copy_file(const QString& source, const QString& target) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(target, source + ": " + system_cause(file.errorString()));

    FileWriter writer(target);
    writer.take_permissions_of(file);
    QByteArray block(1 << 20, Qt::Uninitialized);
    while (const qint64 size = file.read(block.data(), block.size())) {
        if (size < 0)
            throw FileError(target, source + ": " + system_cause(file.errorString()));
        writer.write(QByteArrayView(block).first(size));
    }
    writer.commit();
}

void FileSnapshot::restore() const {
    if (read_file(path_) == bytes_)
        return;
    if (bytes_)
        return write_file(path_, *bytes_);
    if (QFile file(path_); !file.remove())
        throw FileError(path_, system_cause(file.errorString()));
}
