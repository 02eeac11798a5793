// Finding, reading and safely replacing files.
#include "runtime/files.h"

#include "runtime/causes.h"
#include "runtime/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <filesystem>
#include <map>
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

void rename_file(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw FileError(to, system_cause(errno));
    sync_directory(QFileInfo(to).path());
}

void remove_file(const QString& path) {
    if (QFile file(path); !file.remove())
        throw FileError(path, system_cause(file.errorString()));
}

constexpr auto read_only = "该文件不能写入";

/// Root may write any file, but one that nobody may write was made read-only on purpose.
bool is_read_only(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return false; // there is nothing yet to replace
    return ::access(name.constData(), W_OK) != 0 || (status.st_mode & 0222) == 0;
}

/// What a symbolic link leads to, through any further links; the path itself for a plain file.
QString final_path(const QString& path) {
    const QFileInfo file(path);
    if (!file.isSymLink())
        return path;
    const QString target = file.canonicalFilePath();
    return target.isEmpty() ? file.symLinkTarget() : target; // a link to nothing yet
}

constexpr auto staged_suffix = ".pending";

QString staged_name(const QString& target) {
    return target + staged_suffix;
}

QString staged_name(const QString& target, qint64 row, QByteArrayView row_content) {
    const QByteArray digest = QCryptographicHash::hash(row_content, QCryptographicHash::Sha256);
    return QString("%1-%2-%3")
        .arg(staged_name(target))
        .arg(row)
        .arg(QString::fromLatin1(digest.toHex().left(32)));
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
    if (!QFileInfo::exists(path))
        return std::nullopt; // nor a link to nothing
    if (QFileInfo(path).isDir())
        throw FileError(path, system_cause(EISDIR)); // which Qt words in its own way
    QFile file(path);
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
    if (QFileInfo(path).isDir())
        fail(EISDIR);
    if (is_read_only(path))
        fail(read_only);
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

namespace {

/// A file that the program staged beside its target: untied, or tied to a row.
struct Staged {
    QString name;
    QString target;
    std::optional<qint64> row;

    bool is_tied_to(QByteArrayView row_content) const {
        return row && name == staged_name(target, *row, row_content);
    }
};

/// What is staged in `directory`, for any target.
std::vector<Staged> staged_files(const QString& directory) {
    static const QRegularExpression form(
        QString(R"(^(.+)\%1(?:-([0-9]+)(?:-[0-9a-f]+)?)?$)").arg(staged_suffix));
    std::vector<Staged> found;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = form.match(name);
        if (!match.hasMatch())
            continue;
        const QString row = match.captured(2);
        found.push_back({name, match.captured(1),
                         row.isEmpty() ? std::nullopt : std::optional(row.toLongLong())});
    }
    return found;
}

/// What is staged beside `target` for it.
std::vector<Staged> staged_for(const QFileInfo& target) {
    std::vector<Staged> found = staged_files(target.path());
    std::erase_if(found, [&](const Staged& staged) { return staged.target != target.fileName(); });
    return found;
}

/// Drops every file staged for `target` but the one named `kept`, then puts that in place.
void put_staged_in_place(const QString& target, const QString& kept) {
    const QFileInfo file(target);
    for (const Staged& staged : staged_for(file)) {
        if (staged.name != kept)
            remove_file(path_in(file.path(), staged.name));
    }
    const QString staged = path_in(file.path(), kept);
    if (const QString written = final_path(target); written == target) {
        rename_file(staged, target);
    } else {
        // A rename would put a plain file in place of the link.
        FileWriter writer(written);
        if (QFileInfo::exists(written))
            writer.take_permissions_of(written);
        writer.write(read_file(staged).value_or(QByteArray()));
        writer.commit();
        remove_file(staged);
    }
}

} // namespace

// A failure names the target: that is the file the user knows of.
StagedFile::StagedFile(const QString& target, QByteArrayView bytes)
    : target_(target), staged_(staged_name(target)) {
    if (is_read_only(target))
        throw FileError(target, read_only);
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

void StagedFile::tie_to(qint64 row, QByteArrayView row_content) {
    const QString tied = staged_name(target_, row, row_content);
    try {
        rename_file(staged_, tied);
    } catch (const FileError& error) {
        throw FileError(target_, error.cause());
    }
    staged_ = tied;
}

void StagedFile::put_in_place() {
    committed_ = true;
    put_staged_in_place(target_, QFileInfo(staged_).fileName());
}

bool has_staged_file(const QString& target) {
    return !staged_for(QFileInfo(target)).empty();
}

void settle_staged_files(const QString& directory,
                         const std::function<bool(const QString& name)>& is_target,
                         const std::function<std::optional<QByteArray>(qint64 row)>& row_content) {
    std::map<QString, std::vector<Staged>> by_target;
    for (Staged& staged : staged_files(directory)) {
        if (is_target(staged.target))
            by_target[staged.target].push_back(std::move(staged));
    }
    for (const auto& [target, files] : by_target) {
        // Of two rows that are both stored, the later one has the higher number.
        const Staged* latest = nullptr;
        for (const Staged& staged : files) {
            if (!staged.row || (latest && *latest->row > *staged.row))
                continue;
            if (const auto content = row_content(*staged.row);
                content && staged.is_tied_to(*content))
                latest = &staged;
        }
        if (latest) {
            put_staged_in_place(path_in(directory, target), latest->name);
        } else {
            for (const Staged& staged : files)
                remove_file(path_in(directory, staged.name));
        }
    }
}
