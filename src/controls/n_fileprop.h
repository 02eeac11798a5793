// The folder chooser.
#pragma once

#include <QWidget>

class n_fileprop {
public:
    /// The chosen folder's path, or the empty text on cancel. The caption stands above the folders.
    static QString of_browseforfolder(QWidget* awi_parent, const QString& as_caption);
};
