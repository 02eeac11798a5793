// Pictures and mouse pointers.
#include "controls/pictures.h"

#include "runtime/files.h"

#include <QFileInfo>
#include <QPixmap>

namespace {

// Looks for a readable image file in the given directory first and falls back to something built
// in, so a missing or undecodable file does no harm.
QPixmap own_file(const QString& directory, const QString& name) {
    const QString path = path_in(directory, name);
    return QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
}

} // namespace

QIcon picture(const QString& directory, const QString& file_name) {
    if (const QPixmap own = own_file(directory, file_name); !own.isNull())
        return own;
    // Only the extension is exchanged: "save.bmp" leads to ":/pictures/save.svg".
    return QIcon(":/pictures/" + QFileInfo(file_name).completeBaseName() + ".svg");
}

QCursor pointer(const QString& directory, const QString& name) {
    // The stock names are settled before the directory is searched.
    if (name == "SizeWE!")
        return Qt::SizeHorCursor;
    if (name == "SizeNS!")
        return Qt::SizeVerCursor;
    if (const QPixmap own = own_file(directory, name); !own.isNull())
        return QCursor(own);
    return name == "HAND.CUR" ? Qt::PointingHandCursor : Qt::ArrowCursor;
}
