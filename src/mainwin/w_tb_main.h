// The main window. Closing it ends the program.
#pragma once

#include "app/tb.h"
#include "mainwin/help_viewer.h"
#include "mainwin/layout.h"

#include <QMainWindow>

#include <memory>

class w_tb_main : public QMainWindow {
public:
    explicit w_tb_main(tb& app);

    /// Shows the window as it is after a sign-in. It may be run again at any time.
    void open();
    void ue_help();
    /// Takes the organisation's name from the settings.
    void update_title();

    tb& app() const { return app_; }
    const MainControls& controls() const { return controls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    void build_picture_buttons();
    void connect_record_list();
    void lay_out();
    void show_hint(const QWidget& button);

    tb& app_;
    QWidget* area_;
    MainControls controls_;
    std::unique_ptr<HelpViewer> help_; // made when first asked for
};
