// The number box, the split bar, the date picker, the graph and the pictures.
#include "controls/basic_controls.h"
#include "controls/graph.h"
#include "controls/number_box.h"
#include "controls/pictures.h"
#include "controls/placing.h"
#include "controls/u_tb_split.h"
#include "controls/uo_comctl_datetime.h"
#include "support/window_test.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

class ControlsTest : public WindowTest {
    Q_OBJECT

    std::unique_ptr<QWidget> form_;

    NumberBox& number_box(const QString& mask, NumberBox::Spin spin = NumberBox::Spin::none) {
        // Replacing the form deletes the box of the previous call, so a reference from an earlier
        // call must not be used after this.
        form_ = std::make_unique<QWidget>();
        auto* box = placed<NumberBox>(form_.get(), "box", {0, 0, 600, 92}, mask, spin);
        // Gives Tab and a click somewhere to go, so that the box can lose the focus.
        placed<Button>(form_.get(), "button", {0, 100, 600, 92}, "");
        form_->show();
        work_in(*form_);
        return *box;
    }

    /// Between two buttons, on 2026-11-29.
    uo_comctl_datetime& date_picker(uo_comctl_datetime::Format format) {
        form_ = std::make_unique<QWidget>();
        placed<Button>(form_.get(), "before", {0, 0, 600, 92}, "");
        auto* picker = placed<uo_comctl_datetime>(form_.get(), "picker", {0, 100, 900, 92}, format);
        placed<Button>(form_.get(), "button", {0, 200, 600, 92}, "");
        // The tests count on this date: a field that is not typed keeps its part of it.
        picker->setDate({2026, 11, 29});
        form_->show();
        work_in(*form_);
        return *picker;
    }

    /// The ways in for text. Pressed keys are a key sequence; a paste is by Ctrl+V unless it
    /// names another chord.
    enum class Way { keys, press, commit, paste, menu };
    // The chord has a default and comes last, so only a paste by another chord has to name one.
    struct Piece {
        Way way;
        QString text;
        const char* chord = "Ctrl+V";
    };

    /// Lets the pieces arrive in `control`, which has the focus.
    void arrive(QWidget& control, const QList<Piece>& pieces) {
        // Keys go to the window, which passes them to whatever has the focus, as with a real
        // keyboard. An input method's text is sent straight to the control.
        QWindow* keyboard = front().windowHandle();
        for (const auto& [way, text, chord] : pieces) {
            switch (way) {
            case Way::keys:
                // toLatin1 turns characters outside Latin-1 into 0, so full-width and Chinese text
                // has to come by commit or by the clipboard.
                for (const QChar character : text)
                    QTest::keyClick(keyboard, character.toLatin1());
                break;
            case Way::press:
                QTest::keySequence(keyboard, QKeySequence(text));
                break;
            case Way::commit: {
                QInputMethodEvent input;
                input.setCommitString(text);
                QCoreApplication::sendEvent(&control, &input);
                break;
            }
            case Way::paste:
                QGuiApplication::clipboard()->setText(text);
                QTest::keySequence(keyboard, QKeySequence(chord));
                break;
            case Way::menu:
                QGuiApplication::clipboard()->setText(text);
                // Set up before the right click, since a menu that runs its own event loop would
                // hold up the click until it is closed. The timer fires within that loop and makes
                // the choice.
                QTimer::singleShot(0, this, [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QVERIFY(menu);
                    const QList<QAction*> actions = menu->actions();
                    // The entry is found by Qt's own translated text. Only its beginning is
                    // compared, because the shortcut may follow in the same text.
                    menu->setActiveAction(*std::ranges::find_if(actions, [](QAction* action) {
                        return action->text().startsWith(QLineEdit::tr("&Paste"));
                    }));
                    QTest::keyClick(menu, Qt::Key_Return);
                });
                click_at(control, {8, control.height() / 2}, Qt::RightButton);
                break;
            }
        }
    }

private slots:
    // Qt Test calls this once after the last test. Each form is otherwise deleted by the one that
    // replaces it, and the last has no successor.
    void cleanupTestCase() { form_.reset(); }

    void a_number_box_takes_what_its_mask_allows() {
        // Each row holds a mask, what is typed and what shows after Tab. Extra digits are dropped
        // and not rounded: 12345678.999 keeps six digits before the point and two after it. In a
        // whole-number box 1.55 gives 1, not 155, because the digits behind the point are
        // swallowed. A lone minus gives an empty box.
        const QStringList cases[] = {{"###,###.00", "1234.5", "1,234.50"},
                                     {"###,###.00", "12345678.999", "123,456.99"},
                                     {"###,###.00", "a1,0b00", "1,000.00"},
                                     {"###,###.00", "-.5.", "-0.50"},
                                     {"###,###.00", "-", ""},
                                     {"###,###.00", "12。5", "12.50"},
                                     {"###,###.00", "１２", "12.00"},
                                     {"#####", "0050", "50"},
                                     {"#####", "1.55", "1"},
                                     {"#####", "1,234567", "12345"}};
        for (const QStringList& entry : cases) {
            const NumberBox& box = number_box(entry[0]);
            type("box", entry[1]);
            press(Qt::Key_Tab);
            QCOMPARE(box.text(), entry[2]);
            // The box has a value exactly when it shows text; an empty box does not count as zero.
            QCOMPARE(box.value().has_value(), !entry[2].isEmpty());
        }
    }

    void text_counts_the_same_however_it_arrives() {
        struct Case {
            const char* mask;
            QList<Piece> pieces;
            const char* shown;
        };
        // In a whole-number box a point is not shown, but the digits behind it are still
        // swallowed, however they arrive. Text that is no number ends that: after "1.", the 5 is
        // lost, the "a" ends the swallowing and the 7 counts, which gives 17. So does moving the
        // cursor, deleting or selecting: "3.", Left and 5 give 53.
        const Case cases[] = {
            {"#####", {{Way::keys, "1"}, {Way::commit, "。"}, {Way::keys, "5"}}, "1"},
            {"#####", {{Way::commit, "1。5"}}, "1"},
            {"#####", {{Way::paste, "1。5"}}, "1"},
            {"#####", {{Way::menu, "12．5"}}, "12"},
            {"#####", {{Way::paste, "3."}, {Way::keys, "5"}, {Way::commit, "6"}}, "3"},
            {"#####",
             {{Way::keys, "1."}, {Way::commit, "5"}, {Way::commit, "a"}, {Way::keys, "7"}},
             "17"},
            // Keys that change neither the text, nor the cursor, nor the selection.
            {"#####", {{Way::keys, "6."}, {Way::press, "Shift"}, {Way::keys, "5"}}, "6"},
            {"#####",
             {{Way::keys, "6"},
              {Way::commit, "。"},
              {Way::press, "Shift, Alt, Meta, CapsLock"},
              {Way::commit, "5"}},
             "6"},
            {"#####", {{Way::keys, "3."}, {Way::paste, "7"}}, "3"},
            {"#####", {{Way::keys, "3."}, {Way::paste, "7", "Shift+Ins"}}, "3"},
            {"#####", {{Way::keys, "3."}, {Way::press, "Ctrl+C"}, {Way::keys, "5"}}, "3"},
            // Keys that do.
            {"#####", {{Way::keys, "3."}, {Way::press, "Left"}, {Way::keys, "5"}}, "53"},
            {"#####", {{Way::keys, "3."}, {Way::press, "Backspace"}, {Way::keys, "5"}}, "5"},
            {"#####", {{Way::keys, "3."}, {Way::press, "Shift+Home"}, {Way::keys, "5"}}, "5"},
            {"#####", {{Way::commit, "１２"}, {Way::commit, "。３"}, {Way::keys, "4"}}, "12"},
            {"###,###.00", {{Way::keys, "1"}, {Way::commit, "。"}, {Way::keys, "5"}}, "1.50"},
            {"###,###.00", {{Way::paste, "12。5"}}, "12.50"},
        };
        for (const Case& entry : cases) {
            NumberBox& box = number_box(entry.mask);
            // Puts the focus in the box, which arrive needs for keys and pastes.
            click("box");
            arrive(box, entry.pieces);
            press(Qt::Key_Tab);
            QCOMPARE(box.text(), entry.shown);
        }
    }

    void a_mask_never_cuts_what_the_program_puts_in() {
        NumberBox& box = number_box("###,###.00");
        // Seven digits and three decimals are more than the mask lets a user type. Leaving the box
        // may group them but must not cut them, while the typed 12345678 below is cut to 123456.
        box.set_value(1200000.125);
        press(Qt::Key_Tab);
        QCOMPARE(box.text(), "1,200,000.125");
        type("box", "12345678");
        QVERIFY(box.value() == 123456);
    }

    void modified_comes_once_for_each_edit_by_the_user() {
        NumberBox& box = number_box("#####", NumberBox::Spin::from_zero);
        const QSignalSpy modified(&box, &NumberBox::modified);
        // A value set by the program is not an edit, so neither it nor Return after it gives a
        // signal.
        box.set_value(5);
        press(Qt::Key_Return);
        QCOMPARE(modified.size(), 0);

        type("box", "1");
        // Return reports the edit, and leaving the box afterwards must not report it again.
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        QCOMPARE(modified.size(), 1);

        click("box");
        // The first press goes from 1 to 0 and the second stays there, as from_zero allows nothing
        // lower. Both count as one edit, reported when the click on the button takes the focus
        // away.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        click("button");
        QCOMPARE(box.text(), "0");
        QCOMPARE(modified.size(), 2);
    }

    void the_split_bar_shares_out_its_parent_data() {
        // Qt Test runs the function of the same name without _data once for each row added here.
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }
    void the_split_bar_shares_out_its_parent() {
        QFETCH(bool, vertical);
        // Lays a start and a length along the direction in which the bar moves, so that one set of
        // numbers serves both runs: span(20, 380) is x 20 and width 380, or y 20 and height 380.
        const auto span = [&](int start, int length) {
            return vertical ? Place(start, 10, length, 600) : Place(10, start, 600, length);
        };
        const auto at = [&](int position) { return span(position, 1).topLeft(); };
        // The side before the bar. The one after it is the next number, which the call of
        // of_getextremepoint below relies on.
        const int before = vertical ? u_tb_split::left : u_tb_split::above;
        QWidget parent;
        // Along the axis the first widget covers 20 to 400, the bar 400 to 409 and the second 410
        // to 910, one unit behind the bar.
        auto* first = placed<QWidget>(&parent, "first", span(20, 380));
        auto* second = placed<QWidget>(&parent, "second", span(410, 500));
        u_tb_split bar(&parent, span(400, 9));

        QCOMPARE(bar.of_register(first, before), 1);
        // With a widget on one side only there is nothing to share out, so a drag is refused.
        QCOMPARE(bar.of_mousemove(at(500)), -1);
        // Out of range at either end, or a side that belongs to a bar of the other direction.
        for (const int wrong : {-1, 5, vertical ? 3 : 1, vertical ? 4 : 2})
            QCOMPARE(bar.of_register(second, wrong), -1);
        // Position 0 leaves the choice of side to the bar. It is refused for the first widget,
        // which is registered already, and accepted for the second.
        QCOMPARE(bar.of_register(first, 0), -1);
        QCOMPARE(bar.of_register(second, 0), 1);
        bar.uf_possplitbar(first);
        // No drag is under way yet, so letting go of the button gives 0 and moves nothing.
        QCOMPARE(bar.of_lbuttonup(at(500)), 0);

        // The bar stops at 40, which leaves the first widget 20 units from its start at 20. During
        // the drag only the bar moves, in grey; the widgets follow when the button is let go.
        QCOMPARE(bar.of_mousemove(at(0)), 1);
        QCOMPARE(place_of(bar), span(40, 9));
        QCOMPARE(bar.palette().window().color(), QColor(128, 128, 128));
        QCOMPARE(place_of(*first), span(20, 380));
        // The first widget now reaches 520, the bar takes 9 units, and the second begins one
        // further on at 530. Its end stays at 910, so 380 are left.
        QCOMPARE(bar.of_lbuttonup(at(520)), 1);
        QCOMPARE(place_of(*first), span(20, 500));
        QCOMPARE(place_of(*second), span(530, 380));
        QCOMPARE(place_of(bar), span(520, 9));

        // A change of up to five units by someone else is taken for rounding; a larger one counts.
        place(*first, span(20, 505));
        place(*second, span(530, 480));
        bar.of_mousemove(at(600));
        // The second widget now ends at 1010. Less 20 units for it and 9 for the bar, that stops
        // the bar at 981, however far the mouse goes. The first gets 981 - 20 = 961, and the
        // second runs from 991 to 1010, which is 19.
        bar.of_lbuttonup(at(2000));
        QCOMPARE(place_of(*first), span(20, 961));
        QCOMPARE(place_of(*second), span(991, 19));

        // The bar has to notice that a registered widget is gone and refuse the drag instead of
        // reaching for it.
        delete second;
        QCOMPARE(bar.of_getextremepoint(before + 1), -1);
        QCOMPARE(bar.of_mousemove(at(300)), -1);
    }

    void the_split_bar_refuses_bad_settings() {
        QWidget parent;
        u_tb_split bar(&parent);
        QCOMPARE(bar.cursor().shape(), Qt::SizeVerCursor);
        // Negative numbers and a blank pointer name are refused, and the colour read next is still
        // the one the bar began with.
        COMPARE_LIST(QList({bar.of_setbarcolor(-1), bar.of_setbarmovecolor(-1),
                            bar.of_setminobjectsize(-1), bar.of_sethorizontalpointer("  ")}),
                     -1, -1, -1, -1);
        QCOMPARE(bar.of_getbarcolor(), 78682240);
        // Red is in the lowest byte of the number, the reverse of the order in a Qt RGB value.
        QCOMPARE(bar.of_setbarcolor(0xFF), 1);
        QCOMPARE(bar.palette().window().color(), QColor(Qt::red));
        // The name is kept exactly as given, blanks included, but the cursor shown does not
        // change.
        QCOMPARE(bar.of_setverticalpointer(" HAND.CUR "), 1);
        QCOMPARE(bar.of_getverticalpointer(), " HAND.CUR ");
        QCOMPARE(bar.cursor().shape(), Qt::SizeVerCursor);
    }

    void the_date_wrapper_drives_its_picker_until_that_is_gone() {
        using Wrapper = nvo_comctl_datetime;
        QWidget parent;
        Wrapper wrapper;
        QDateTimeEdit* picker =
            wrapper.of_create(&parent, Wrapper::Format::long_date, {0, 0, 99, 20});
        QCOMPARE(wrapper.of_getdatetime().date(), QDate::currentDate());
        const QDateTime day = QDate(2003, 6, 2).startOfDay();
        QVERIFY(wrapper.of_setdatetime(day));
        // An invalid date is refused, and the picker keeps the one set before.
        QVERIFY(!wrapper.of_setdatetime({}));
        QCOMPARE(picker->text(), "2003年6月2日");
        QVERIFY(wrapper.of_setformat("dd/MM/yyyy"));
        QCOMPARE(picker->text(), "02/06/2003");

        QDateTime earliest;
        QDateTime latest;
        // The result tells which limits are set: 0 for none, and 1 once there is an earliest date
        // alone.
        QCOMPARE(wrapper.of_getrange(earliest, latest), 0);
        QVERIFY(wrapper.of_setrange(day, {}));
        QCOMPARE(wrapper.of_getrange(earliest, latest), 1);
        QCOMPARE(earliest, day);
        // One day before the earliest date, so the wrapper has to refuse it.
        QVERIFY(!wrapper.of_setdatetime(day.addDays(-1)));
        QVERIFY(wrapper.of_setmcolor(Wrapper::CalendarColour::text, 0x123456));
        QCOMPARE(wrapper.of_getmcolor(Wrapper::CalendarColour::text), 0x123456);

        // A copy refers to the same picker. When the original destroys it, the copy must find it
        // gone: it then gives an invalid date, and -1 for the range.
        const Wrapper copy = wrapper;
        QVERIFY(wrapper.of_destroy());
        QVERIFY(!copy.of_getdatetime().isValid());
        QCOMPARE(copy.of_getrange(earliest, latest), -1);
        QCOMPARE(wf_getdate(nullptr), QDate(1900, 1, 1));
    }

    void a_click_selects_the_date_field_that_typing_replaces() {
        using Format = uo_comctl_datetime::Format;
        // A click lands in a field between its first two digits (0 for the year, 1 for the
        // month, 2 for the day), or, at -1, to the right of the text. In what is typed, ^ stands
        // for the up arrow and < > for the left and right ones.
        struct Case {
            Format format;
            QList<int> clicks;
            QString keys;
            QDate date;
        };
        // A click to the right of the text picks the year at first, but keeps a field that is
        // already chosen: after a click on the month, the up arrow gives December. In the last
        // case the arrows go from the month to the year, raise it, go on to the day and raise
        // that, which gives 2027-11-30.
        const Case cases[] = {
            {Format::short_date, {-1}, "2025-03-04", {2025, 3, 4}},
            {Format::long_date, {-1}, "2025-03-04", {2025, 3, 4}},
            {Format::short_date, {0}, "2025-03-04", {2025, 3, 4}},
            {Format::long_date, {0}, "20250304", {2025, 3, 4}},
            {Format::long_date, {1}, "3-04", {2026, 3, 4}},
            {Format::short_date, {2}, "04", {2026, 11, 4}},
            {Format::short_date, {-1}, "^", {2027, 11, 29}},
            {Format::long_date, {-1}, "^", {2027, 11, 29}},
            {Format::long_date, {1, -1}, "^", {2026, 12, 29}},
            {Format::short_date, {2, -1, -1}, "7", {2026, 11, 7}},
            {Format::short_date, {1}, "<^>>^", {2027, 11, 30}},
        };
        for (const Case& entry : cases) {
            uo_comctl_datetime* picker = &date_picker(entry.format);
            // The focus starts elsewhere, so the click itself has to bring it in and still select
            // the field under the mouse.
            find("button").setFocus();

            QLineEdit& edit = *picker->findChild<QLineEdit*>();
            // Turns a cursor position into a pixel by trying each x in the middle of the line
            // until Qt reports that position, or gives -1 if none does.
            const auto position_x = [&](int position) {
                for (int x = 0; x < edit.width(); ++x) {
                    if (edit.cursorPositionAt({x, edit.height() / 2}) == position)
                        return x;
                }
                return -1;
            };
            // In both 2026-11-29 and 2026年11月29日.
            const int between_digits[] = {2, 6, 9};
            for (const int field : entry.clicks) {
                // Four pixels from the right edge, well behind the last digit.
                const int x = field < 0 ? edit.width() - 4 : position_x(between_digits[field]);
                click_at(edit, {x, edit.height() / 2});
                // A click must select the whole current field, so that the first key typed
                // replaces it.
                QCOMPARE(edit.selectedText(), picker->sectionText(picker->currentSection()));
            }
            const std::map<QChar, Qt::Key> arrows = {
                {u'^', Qt::Key_Up}, {u'<', Qt::Key_Left}, {u'>', Qt::Key_Right}};
            QWindow* keyboard = front().windowHandle();
            for (const QChar key : entry.keys) {
                if (arrows.contains(key))
                    QTest::keyClick(keyboard, arrows.at(key));
                else
                    QTest::keyClick(keyboard, key.toLatin1());
            }
            QCOMPARE(picker->date(), entry.date);
        }
    }

    void a_date_is_typed_field_by_field_however_it_arrives() {
        using Format = uo_comctl_datetime::Format;
        struct Case {
            Format format;
            QList<Piece> pieces;
            QDate date;
        };
        // Any of the separators ends a field that is not full, so 1 and 5 need no leading zero. A
        // field that is full moves on by itself: "2024" and "03" fill year and month, and the day
        // stays 29. Full-width digits and separators count like plain ones, as do 年 and 月.
        const Case cases[] = {
            {Format::long_date, {{Way::keys, "2024-1-5"}}, {2024, 1, 5}},
            {Format::long_date, {{Way::keys, "2024/1/5"}}, {2024, 1, 5}},
            {Format::long_date, {{Way::keys, "2024.1.5"}}, {2024, 1, 5}},
            {Format::long_date, {{Way::keys, "2024 12 5"}}, {2024, 12, 5}},
            {Format::short_date, {{Way::keys, "2024/1/5"}}, {2024, 1, 5}},
            {Format::short_date, {{Way::keys, "2024.1 5"}}, {2024, 1, 5}},
            // A separator right behind a full field adds nothing to the move that Qt made.
            {Format::long_date,
             {{Way::keys, "2024"}, {Way::press, "Shift"}, {Way::keys, "-1-5"}},
             {2024, 1, 5}},
            {Format::long_date, {{Way::commit, "2024"}, {Way::commit, "03"}}, {2024, 3, 29}},
            {Format::long_date, {{Way::commit, "2024年1月5日"}}, {2024, 1, 5}},
            {Format::long_date,
             {{Way::keys, "2024"}, {Way::commit, "年1"}, {Way::commit, "月5"}},
             {2024, 1, 5}},
            {Format::short_date, {{Way::commit, "２０２４－１／５"}}, {2024, 1, 5}},
            {Format::short_date,
             {{Way::commit, "２０２４．０３。"}, {Way::keys, "7"}},
             {2024, 3, 7}},
            {Format::long_date,
             {{Way::keys, "20241"}, {Way::commit, "\u3000"}, {Way::keys, "5"}},
             {2024, 1, 5}},
            {Format::long_date, {{Way::paste, "2024-1-5"}}, {2024, 1, 5}},
            {Format::short_date,
             {{Way::keys, "2024"}, {Way::paste, "3-7", "Shift+Ins"}},
             {2024, 3, 7}},
            {Format::long_date, {{Way::menu, "2024年1月5日"}}, {2024, 1, 5}},
        };
        for (const Case& entry : cases) {
            uo_comctl_datetime& picker = date_picker(entry.format);
            click("picker");
            arrive(picker, entry.pieces);
            QCOMPARE(picker.date(), entry.date);
        }
    }

    void tab_leaves_the_date_picker_from_any_field() {
        // By default a QDateTimeEdit uses Tab to go from field to field. This picker has to give
        // up the focus at once, in both directions and from each of its three fields.
        for (const auto format :
             {uo_comctl_datetime::Format::short_date, uo_comctl_datetime::Format::long_date}) {
            for (int field = 0; field < 3; ++field) {
                for (const bool forward : {true, false}) {
                    const uo_comctl_datetime& picker = date_picker(format);
                    click("picker");
                    for (int step = 0; step < field; ++step)
                        press(Qt::Key_Right);
                    // Makes sure that the arrow keys have reached the field meant, or the check
                    // below would prove nothing about it.
                    QCOMPARE(picker.currentSectionIndex(), field);
                    act([&] {
                        QTest::keyClick(front().windowHandle(),
                                        forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                        forward ? Qt::NoModifier : Qt::ShiftModifier);
                    });
                    QCOMPARE(focus(), forward ? "button" : "before");
                }
            }
        }
    }

    void a_graph_draws_every_series_however_many_categories() {
        for (const Graph::Type type : {Graph::Type::column, Graph::Type::line}) {
            // With 3000 categories on 600 pixels a category gets less than a pixel, and the series
            // must be visible even so. With a single category a line has no second point to run
            // to.
            for (const int categories : {1, 3000}) {
                Graph graph(nullptr);
                graph.resize(600, 400);
                graph.set_graphtype(type);
                graph.add_series("甲");
                graph.add_series("乙");
                for (int category = 0; category < categories; ++category) {
                    // The first series stays below zero and the second above it, so each can be
                    // looked for in a part of the picture where the other is not drawn.
                    graph.add_data(1, -5, QString::number(category));
                    graph.add_data(2, 9, QString::number(category));
                }
                QVERIFY(graph.children().isEmpty()); // nothing is drawn while it is hidden
                graph.show();
                work_in(graph);

                // Above the legend: blue for the series over the zero line, orange for that below.
                const QImage image = graph.grab().toImage();
                // Looks through the rows from top up to but not including bottom. A single counter
                // runs over the pixels: its remainder by the width is x, and its quotient is y.
                const auto has = [&](int top, int bottom, const auto& colour) {
                    for (int pixel = top * image.width(); pixel < bottom * image.width(); ++pixel) {
                        if (colour(image.pixelColor(pixel % image.width(), pixel / image.width())))
                            return true;
                    }
                    return false;
                };
                // Makes a test for one hue with a little tolerance. The demand on saturation
                // leaves out greys and the pale pixels of smoothed edges.
                const auto near_hue = [](int hue) {
                    return [hue](const QColor& c) {
                        return qAbs(c.hue() - hue) < 3 && c.saturation() > 90;
                    };
                };
                QVERIFY(has(0, 100, near_hue(202)));
                QVERIFY(has(280, 350, near_hue(41)));
            }
        }
    }

    void a_picture_in_the_program_directory_wins() {
        const QString directory = app().currentdirectory;
        for (const char* name : {"level1", "level2", "level3", "item", "goods", "gin", "gout",
                                 "query", "config", "exit"})
            QVERIFY2(!picture(directory, name + QString(".bmp")).pixmap(32).isNull(), name);

        // Plain magenta, so that one pixel is enough to tell this picture from the one that
        // item.bmp gave before.
        QImage own(16, 16, QImage::Format_RGB32);
        own.fill(Qt::magenta);
        own.save(path("item.bmp"));
        QCOMPARE(picture(directory, "item.bmp").pixmap(16).toImage().pixelColor(1, 1), Qt::magenta);
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
