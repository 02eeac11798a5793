// The base of every modal window.
#pragma once

#include "app/guarded.h"
#include "controls/basic_controls.h"
#include "controls/placing.h"

#include <QDialog>

/// Esc does nothing, and Enter only where there is a default button. The close box and Alt+F4
/// call `reject`, which a window overrides when closing means more than going away.
class Window : public QDialog {
    Q_OBJECT

public:
    /// Centres the window, lets it load, and waits until it has closed. Returns whether it closed
    /// through `accept`.
    bool run();

signals:
    /// The main window's record list no longer shows what is stored.
    void list_outdated();

protected:
    enum class CloseBox { shown, hidden };

    Window(tb& app, QWidget* parent, const QString& name, const QString& title,
           CloseBox close_box = CloseBox::shown);

    /// Fills the window before it is shown. It may throw a storage error: the user is then told,
    /// and the window does not open, since a form that looks empty could be saved as empty.
    virtual void load() {}

    /// The window's fixed size in units, frame included. A window without one takes its layout's.
    void set_size(int width, int height);

    template <class Control, class... Arguments>
    Control* add(const QString& name, const Place& where, Arguments&&... arguments) {
        return placed<Control>(this, name, where, std::forward<Arguments>(arguments)...);
    }

    template <class Control, class... Arguments>
    Control* field(const Caption& caption, const QString& name, const Place& where,
                   Arguments&&... arguments) {
        auto* control = add<Control>(name, where, std::forward<Arguments>(arguments)...);
        label_field(*control, caption);
        return control;
    }

    /// Without a place, the button is for a layout.
    Button* button(const QString& name, const QString& text, const Action& action);
    Button* button(const QString& name, const QString& text, const Place& where,
                   const Action& action);
    void set_default_button(Button* button);

    bool read(const Action& action) { return guarded_read(this, action); }
    bool change(const std::optional<LogEntry>& log, const Action& action,
                const std::optional<FileChange>& file = std::nullopt) {
        return guarded_change(this, app_, log, action, file);
    }

    /// Closes the window after it has saved a record that the main window lists.
    void accept_saved();

    /// Shows a message and then, if one is given, moves the focus to the field concerned.
    void refuse(const QString& message, QWidget* field = nullptr);

    void keyPressEvent(QKeyEvent* event) override;

    tb& app_;

private:
    Button* default_button_ = nullptr;
};
