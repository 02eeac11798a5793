// Shows the built-in user's guide. It has no parent, so no modal window blocks it.
#pragma once

#include <QTextBrowser>

class HelpViewer : public QTextBrowser {
public:
    HelpViewer();

    void show_topic(const QString& file_name);
};
