// Shows the built-in user's guide.
#include "mainwin/help_viewer.h"

#include "controls/units.h"

HelpViewer::HelpViewer() {
    setObjectName("help_viewer");
    setAttribute(Qt::WA_QuitOnClose, false); // does not keep the program running
    setWindowTitle("Tobrelin帮助");
    document()->setDocumentMargin(pixels_across(60));
    resize(to_pixels({2700, 1900}));
}

void HelpViewer::show_topic(const QString& file_name) {
    setSource(QUrl("qrc:/help/" + file_name), QTextDocument::HtmlResource);
    showNormal();
    raise();
    activateWindow();
}
