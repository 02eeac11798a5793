// Why a read or a write failed, in Chinese.
#include "runtime/causes.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <cerrno>

namespace {

struct Cause {
    int code;
    const char* chinese;
};

constexpr auto held = "数据库文件正被其他程序使用";
constexpr auto full = "磁盘已满";
constexpr auto failed_io = "读写磁盘失败";
constexpr auto damaged = "该文件不是数据库，或已经损坏";

// clang-format off
constexpr Cause database_causes[] = {
    {SQLITE_BUSY,     held},
    {SQLITE_LOCKED,   held},
    {SQLITE_FULL,     full},
    {SQLITE_IOERR,    failed_io},
    {SQLITE_READONLY, "数据库文件不能写入"},
    {SQLITE_CANTOPEN, "无法打开数据库文件"},
    {SQLITE_NOTADB,   damaged},
    {SQLITE_CORRUPT,  damaged},
    {SQLITE_NOMEM,    "内存不足"},
};

// A quota, or a limit on the size of a file, leaves no room as surely as a full disk does.
constexpr Cause system_causes[] = {
    {ENOSPC, full},
    {EDQUOT, full},
    {EFBIG,  full},
    {EIO,    failed_io},
    {EROFS,  "该目录不能写入"},
    {EACCES, "没有访问该文件或目录的权限"},
    {EPERM,  "没有访问该文件或目录的权限"},
    {ENOENT, "找不到该文件或目录"},
    {EISDIR, "该路径是一个目录，不是文件"},
};
// clang-format on

} // namespace

QString database_cause(int code, const QString& text, const QString& file) {
    // An extended code carries its primary code in its low byte.
    const int primary = code & 0xff;
    // SQLite writes its journal beside the file, and blames the file when the folder refuses it.
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN) {
        const QFileInfo folder(QFileInfo(file).canonicalPath());
        if (folder.exists() && !folder.isWritable())
            return "数据库所在目录不能写入";
    }
    for (const Cause& cause : database_causes) {
        if (primary == cause.code)
            return cause.chinese;
    }
    return text;
}

QString system_cause(int error) {
    for (const Cause& cause : system_causes) {
        if (error == cause.code)
            return cause.chinese;
    }
    return qt_error_string(error);
}

QString system_cause(const QString& text) {
    // Qt words a system failure as the C library does, in the user's language. That text is all
    // a QFile keeps of it.
    for (const Cause& cause : system_causes) {
        if (text == qt_error_string(cause.code))
            return cause.chinese;
    }
    return text;
}
