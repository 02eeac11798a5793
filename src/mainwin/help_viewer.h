// Shows the built-in user's guide. It is not modal, so it can stay open beside the work.
#pragma once

#include <QTextBrowser>

class HelpViewer : public QTextBrowser {
public:
    explicit HelpViewer(QWidget* owner);

    void show_topic(const QString& file_name);
};
