// The initialisation: empties every table and writes the rows that a warehouse starts with.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"

class w_tb_init : public Window {
    Q_OBJECT

public:
    w_tb_init(tb& app, QWidget* parent);

    /// The cancel button is the only way out.
    void reject() override {}

signals:
    /// The new data is committed. The window stays open.
    void initialised();

private:
    void show_ready();
    void start();
    void initialise_tables();
    void wf_set_hint(const QString& info, int w);

    Label* title_;
    Rectangle* frame_;
    Rectangle* bar_;
    Label* hint_;
    Button* start_;
    Button* close_;
    ListBox* steps_;
};
