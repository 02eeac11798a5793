// The folder chooser.
#include "controls/n_fileprop.h"

#include "controls/basic_controls.h"
#include "controls/placing.h"

#include <QFileDialog>
#include <QLayout>

QString n_fileprop::of_browseforfolder(QWidget* awi_parent, const QString& as_caption) {
    QFileDialog dialog(awi_parent, "浏览文件夹", QDir::homePath());
    dialog.setObjectName("folder_chooser");
    // A desktop's own dialog has no place for the caption, and may not speak Chinese.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setViewMode(QFileDialog::List);

    // The menu bar's slot is the one place above a finished layout.
    auto* caption = named<Label>(&dialog, "st_caption", as_caption);
    const QMargins around = dialog.layout()->contentsMargins();
    caption->setContentsMargins(around.left(), around.top(), around.right(), 0);
    dialog.layout()->setMenuBar(caption);

    // Qt makes the list of places too narrow for a user's name.
    if (auto* places = dialog.findChild<QWidget*>("sidebar"))
        places->setMinimumWidth(pixels_across(480));

    if (dialog.exec() != QDialog::Accepted)
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}
