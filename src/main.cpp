// Start-up, then sign-in, then the main window.
#include "app/tb.h"
#include "app/w_tb_login.h"
#include "controls/look.h"
#include "mainwin/w_tb_main.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

// Starts the program, signs the user in and, only if that succeeds, runs the main window. A
// refused sign-in still reaches `shut_down`. The inner block destroys the window before `app` is
// shut down.
int main(int argc, char* argv[]) {
    const QApplication qt(argc, argv);
    QApplication::setDesktopFileName("tobrelin");
    set_up_look();

    tb app(QDir::currentPath());
    if (!app.start())
        return EXIT_FAILURE;

    const bool signed_in = w_tb_login(app).run();
    if (signed_in) {
        w_tb_main window(app);
        window.open();
        QApplication::exec();
    }
    app.shut_down();
    return EXIT_SUCCESS;
}
