// Works the program as a person does. Keys and clicks enter through the window system's door, so
// focus, modality and double clicks behave as they do on a desktop.
#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QPointer>

#include <deque>
#include <functional>

/// The line of a test that asked for an action. Debian 12's clang-tidy lacks std::source_location.
struct Where {
    const char* file;
    int line;

    static Where current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

/// What an action must bring up: a message box or a modal window, and what to do there.
struct Reaction {
    QString description;
    std::function<bool(const QDialog&)> matches;
    std::function<void()> respond;
    bool must_appear = true;
};
using Reactions = std::deque<Reaction>;

/// Every action names the boxes and windows that it must bring up, in their order. One that is
/// missing, and any other that appears, is a failure. Controls are found by name in the window
/// that is in front.
class Robot : public QObject {
public:
    using Script = std::function<void()>;
    using Table = QList<QStringList>;

    Robot();
    ~Robot() override;

    /// A 注意 box with exactly this text.
    Reaction notice(const QString& text);
    /// A 注意 box with this text followed by a cause; `meanwhile` runs while it is up.
    Reaction notice_with_cause(const QString& text, const Script& meanwhile = {});
    Reaction write_failure() { return notice_with_cause("数据库操作失败，本次更改未保存！\n"); }
    Reaction read_failure() { return notice_with_cause("数据库读取失败！\n"); }
    /// A question, answered with 确定 or with the preselected 取消.
    Reaction agree(const QString& title, const QString& text);
    Reaction decline(const QString& title, const QString& text);
    /// A modal window, which must have closed when the script ends.
    Reaction window(const QString& name, const Script& script);
    /// A modal window that the script leaves open, and that is then closed by its close box.
    Reaction visit(const QString& name, const Script& script = {});
    Reaction pick_goods(const QString& gname);
    Reaction choose_folder(const QString& folder);

    void act(const Script& action, Reactions expected = {}, Where where = Where::current());
    /// Makes a window that is not modal the one in front.
    void work_in(QWidget& window);

    void click(const QString& name, Reactions expected = {}, Where where = Where::current());
    void click_text(const QString& view, const QString& text, Reactions expected = {},
                    Where where = Where::current());
    void double_click_text(const QString& view, const QString& text, Reactions expected = {},
                           Where where = Where::current());
    void click_at(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void double_click_at(QWidget& widget, QPoint position);
    /// Clicks into a box and types over what it holds. The focus stays there.
    void type(const QString& name, const QString& text);
    void press(Qt::Key key, Reactions expected = {}, Where where = Where::current());
    void choose(const QString& drop_list, const QString& item);
    void close_box(Reactions expected = {}, Where where = Where::current());
    /// Opens the menu that holds the named item, and clicks the item.
    void menu(const QString& item, Reactions expected = {}, Where where = Where::current());
    /// Right-clicks the record list and clicks the item with this text.
    void pop_up(const QString& text, Reactions expected = {}, Where where = Where::current());

    QWidget& front() const;
    template <class Control = QWidget>
    Control& find(const QString& name) const {
        auto* control = dynamic_cast<Control*>(front().findChild<QWidget*>(name));
        if (!control)
            qFatal("%s has no such %s", qPrintable(front().objectName()), qPrintable(name));
        return *control;
    }
    /// The item view that a control is, or that it shows at present.
    QAbstractItemView& view(const QString& name) const;
    QString text(const QString& name) const;
    QStringList texts(const QStringList& names) const;
    QStringList items(const QString& name) const;
    QStringList headings(const QString& name) const;
    Table cells(const QString& name) const;
    QString focus() const;
    /// The controls that Tab visits, starting with the one that has the focus.
    QStringList tab_order();

    /// Lets the program finish what it has put off, painting included.
    static void settle();

protected:
    virtual void fail(const QString& message, Where where);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation {
        Reactions reactions;
        Where where;
    };

    Reaction question(const QString& title, const QString& text, const Script& answer);
    void react_to(const QPointer<QDialog>& dialog);
    void bring_to_front();
    QPoint centre_of(const QString& view_name, const QString& text) const;
    void click_item(QMenu& menu, QAction* item);

    std::deque<Expectation> expectations_;
    QList<QPointer<QWidget>> windows_;
};
