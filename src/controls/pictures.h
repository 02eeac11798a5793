// Pictures and mouse pointers, asked for by file name. A file of that name in the program
// directory wins over the built-in one.
#pragma once

#include <QCursor>
#include <QIcon>

QIcon picture(const QString& directory, const QString& file_name);

/// Also knows the stock pointers "SizeWE!" and "SizeNS!". An unknown name gives the arrow.
QCursor pointer(const QString& directory, const QString& name);
