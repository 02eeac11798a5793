// Finding, reading and safely replacing files.
#include "runtime/files.h"

#include "runtime/causes.h"
#include "runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

constexpr auto staged_suffix = ".pending";

QString staged_name(const QString& target, std::optional<qint64> row) {
    return target + staged_suffix + (row ? "-" + QString::number(*row) : QString());
}

void rename_file(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw FileError(to, system_cause(qt_error_string(errno)));
    sync_directory(QFileInfo(to).path());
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
    if (file_.open(QIODevice::WriteOnly))
        return;
    // QSaveFile refuses a folder in the file's place, and a file that may not be written, before
    // it asks the system, and in words of its own.
    const QFileInfo target(path);
    if (target.isDir())
        fail(EISDIR);
    if (target.exists() && !target.isWritable())
        fail("该文件不能写入");
    fail(file_.errorString());
}

void FileWriter::write(QByteArrayView bytes) {
    // Through Qt, a write that stops partway, as on a disk that fills up, comes with no cause.
    for (QByteArrayView left = bytes; !left.isEmpty();) {
        const ssize_t written = ::write(file_.handle(), left.data(), left.size());
        if (written >= 0)
            left = left.sliced(written);
        else if (errno != EINTR)
            fail(errno);
    }
}

void FileWriter::take_permissions_of(const QString& source) {
    struct stat status {};
    if (::stat(QFile::encodeName(source).constData(), &status) != 0 ||
        ::fchmod(file_.handle(), status.st_mode & 07777) != 0)
        fail(errno);
}

void FileWriter::commit() {
    // QSaveFile syncs as well, but renames the file even when that has failed.
    if (::fsync(file_.handle()) != 0)
        fail(errno);
    if (!file_.commit())
        fail(file_.errorString());
    sync_directory(QFileInfo(file_.fileName()).path());
}

void FileWriter::fail(const QString& cause) const {
    throw FileError(file_.fileName(), system_cause(cause));
}

void FileWriter::fail(int error) const {
    throw FileError(file_.fileName(), system_cause(error));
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
    writer.take_permissions_of(source);
    QByteArray block(1 << 20, Qt::Uninitialized);
    while (const qint64 size = file.read(block.data(), block.size())) {
        if (size < 0)
            throw FileError(target, source + ": " + system_cause(file.errorString()));
        writer.write(QByteArrayView(block).first(size));
    }
    writer.commit();
}

// A failure names the target: that is the file the user knows of.
StagedFile::StagedFile(const QString& target, QByteArrayView bytes)
    : target_(target), staged_(staged_name(target, std::nullopt)) {
    try {
        FileWriter writer(staged_);
        if (QFileInfo::exists(target))
            writer.take_permissions_of(target);
        writer.write(bytes);
        writer.commit();
    } catch (const FileError& error) {
        throw FileError(target, error.cause());
    }
}

StagedFile::~StagedFile() {
    if (!committed_)
        QFile::remove(staged_);
}

void StagedFile::tie_to(qint64 row) {
    const QString tied = staged_name(target_, row);
    try {
        rename_file(staged_, tied);
    } catch (const FileError& error) {
        throw FileError(target_, error.cause());
    }
    staged_ = tied;
}

void StagedFile::put_in_place() {
    committed_ = true;
    rename_file(staged_, target_);
}

void settle_staged_files(const QString& directory, const std::function<bool(qint64)>& is_stored) {
    static const QRegularExpression staged(QString(R"(^(.+)\%1(?:-(\d+))?$)").arg(staged_suffix));
    for (const QString& name : QDir(directory).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = staged.match(name);
        if (!match.hasMatch())
            continue;
        const QString path = path_in(directory, name);
        if (const QString row = match.captured(2); !row.isEmpty() && is_stored(row.toLongLong())) {
            rename_file(path, path_in(directory, match.captured(1)));
        } else if (QFile file(path); !file.remove()) {
            throw FileError(path, system_cause(file.errorString()));
        }
    }
}
