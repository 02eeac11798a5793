// The main window.
#include "mainwin/w_tb_main.h"

#include "app/centring.h"
#include "app/settings.h"
#include "controls/look.h"
#include "controls/pictures.h"
#include "controls/placing.h"
#include "mainwin/dispatcher.h"
#include "mainwin/m_tb_main.h"
#include "mainwin/m_tb_pop1.h"

#include <QEvent>
#include <QScreen>

namespace {

// Builds the main window and routes its clicks. The constructor creates the controls inside area_,
// builds the toolbar from the table below and connects the signals; open() then shows the window,
// lays it out and fills the function tree. Toolbar buttons and tree entries both end in f_click_tv
// with the name of a function. One event filter serves the window: resizes lead to a new layout or
// a new minimum size, and mouse moves show or hide the yellow hint. Positions are kept in layout
// units and converted to pixels at the edges.
struct PictureButton {
    const char* name;
    int x;
    const char* picture;
    const char* hint;
    const char* function; // none: quit
};

// In tab order.
// clang-format off
constexpr PictureButton picture_buttons[] = {
    {"pb_out",    224, "gout.bmp",   "出库管理", "出库管理"},
    {"pb_in",      55, "gin.bmp",    "入库管理", "入库管理"},
    {"pb_config", 562, "config.bmp", "参数设置", "软件参数设置"},
    {"pb_query",  393, "query.bmp",  "库存查询", "库存报警查询"},
    {"pb_exit",   731, "exit.bmp",   "退出软件", nullptr},
};
// clang-format on

} // namespace

w_tb_main::w_tb_main(tb& app) : app_(app), area_(new QWidget(this)) {
    setObjectName("w_tb_main");
    setMenuBar(new m_tb_main(*this));
    setCentralWidget(area_);
    // This comes first among the building steps because the later ones, and the event filter,
    // dereference the pointers it stores in controls_.
    build_controls();
    build_picture_buttons();
    connect_record_list();
    connect(controls_.tv_list, &FunctionTree::function_clicked, this,
            [this](const QString& func) { f_click_tv(*this, func); });

    // The filter goes on area_ only now, since a resize calls lay_out(), which needs every control
    // in place.
    area_->installEventFilter(this);
    controls_.tv_list->installEventFilter(this);
    controls_.r_top->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is held, and the hint would stay
    // up when the pointer leaves a picture button for the bar.
    controls_.r_top->setMouseTracking(true);

    // 3570 by 2552 is the outer size in units, so the frame comes off before the conversion; the
    // menu bar's height is already in pixels and is added afterwards.
    const QSize normal =
        to_pixels(QSize(3570, 2552) - main_window_frame) + QSize(0, menuBar()->sizeHint().height());
    // boundedTo takes the smaller width and the smaller height separately, so a small screen
    // limits each on its own.
    resize(normal.boundedTo(screen()->availableSize() - to_pixels(window_frame)));
}

void w_tb_main::build_controls() {
    const QColor line(128, 128, 128);
    const QColor face = palette().color(QPalette::Window);
    const QString& directory = app_.currentdirectory;
    MainControls& c = controls_;
    // clang-format off
    c.r_top        = placed<GroupBox>    (area_, "r_top",        {  23,    0, 3474,  204});
    c.r_bottom     = placed<Rectangle>   (area_, "r_bottom",     {  23, 2176, 3470,  108}, line, face);
    c.r_middle     = placed<Rectangle>   (area_, "r_middle",     {  23,  200, 3470, 1980}, line, face);
    c.cb_menu      = placed<Button>      (area_, "cb_menu",      {2674,   68,  773,  108}, "可用操作菜单");
    c.tv_list      = placed<FunctionTree>(area_, "tv_list",      {  50,  220,  960, 1936}, directory);
    c.lv_list      = placed<RecordList>  (area_, "lv_list",      {1010,  220, 2459, 1936}, directory);
    c.st_user      = placed<Label>       (area_, "st_user",      {  50, 2204,  933,   60});
    c.st_copyright = placed<Label>       (area_, "st_copyright", {2414, 2204, 1051,   60}, "Tobrelin 仓储管理软件");
    // The bar covers 1006 to 1015 and so straddles 1010, where the tree (50 + 960) ends and the
    // record list begins.
    c.sp_1         = named<u_tb_split>   (area_, "sp_1",   Place {1006,  220,    9, 1936});
    c.st_hint      = placed<Label>       (area_, "st_hint",      { 887,  120,  261,   68});
    // clang-format on

    c.st_copyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.st_hint->setFont(song_font(9));
    c.st_hint->setAlignment(Qt::AlignCenter);
    // A label paints no background by default, so the yellow set below would not show without
    // this.
    c.st_hint->setAutoFillBackground(true);
    set_colour(*c.st_hint, QPalette::WindowText, QColor(0, 0, 255));
    set_colour(*c.st_hint, QPalette::Window, QColor(255, 255, 0));
}

void w_tb_main::build_picture_buttons() {
    QList<QWidget*> buttons;
    for (const PictureButton& entry : picture_buttons) {
        auto* button = placed<Button>(area_, entry.name, {entry.x, 56, 128, 116}, "");
        button->setIcon(picture(app_.currentdirectory, entry.picture));
        button->setIconSize(to_pixels({88, 77}));
        button->setCursor(pointer(app_.currentdirectory, "HAND.CUR"));
        // The accessible name also carries the hint text: show_hint() reads it back from here.
        button->setAccessibleName(entry.hint);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // Capturing the entry by reference is sound because the table has static storage and
        // outlives the buttons.
        connect(button, &Button::clicked, this, [this, &entry] {
            controls_.st_hint->hide();
            if (entry.function)
                f_click_tv(*this, entry.function);
            else
                close();
        });
        buttons += button;
    }
    // The button exists only after the loop, and controls_ must hold it before a layout is run
    // with them.
    controls_.pb_in = area_->findChild<QWidget*>("pb_in");
    set_tab_order(buttons << controls_.cb_menu << controls_.tv_list << controls_.lv_list);
}

// The menu button and a right click open the same menu at the pointer, while a double click goes
// straight to modify_record.
void w_tb_main::connect_record_list() {
    auto* menu = new m_tb_pop1(this, app_, *controls_.lv_list);
    const auto pop_up = [menu] { menu->popup(QCursor::pos()); };
    connect(controls_.cb_menu, &Button::clicked, menu, pop_up);
    connect(controls_.lv_list, &ListView::right_clicked, menu, pop_up);
    connect(controls_.lv_list, &ListView::double_clicked, menu, &m_tb_pop1::modify_record);
}

void w_tb_main::open() {
    if (!isMaximized()) // moving a maximised window would restore it
        f_center(objectName());
    showMaximized();
    // The layout is run directly because a window that is already maximised keeps its size and may
    // get no resize event.
    lay_out();
    controls_.st_hint->hide();

    // open() can run again, so the bar is reset each time before its two neighbours are
    // registered.
    controls_.sp_1->of_reset();
    controls_.sp_1->of_register(controls_.tv_list, u_tb_split::left);
    controls_.sp_1->of_register(controls_.lv_list, u_tb_split::right);
    controls_.sp_1->uf_possplitbar(controls_.tv_list);

    controls_.tv_list->f_set_tv();
    update_title();
    const QString& user = app_.currentuser;
    controls_.st_user->setText(user.isEmpty() ? "" : "当前登录用户: " + user);
    // Every run starts on the same function as a click on pb_in; the focus is set afterwards, so
    // it ends up on the tree.
    f_click_tv(*this, "入库管理");
    controls_.tv_list->setFocus();
}

void w_tb_main::ue_help() {
    if (!help_)
        help_ = std::make_unique<HelpViewer>();
    help_->show_topic("欢迎使用Tobrelin软件.htm");
}

void w_tb_main::update_title() {
    setWindowTitle(f_get_profile(app_, "System", "UserAffiliation") + " Tobrelin软件");
}

// Watched events are only observed here: the base class gets each one and returns false, so the
// widget still handles it.
bool w_tb_main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == area_)
            lay_out();
        else if (watched == controls_.tv_list)
            area_->setMinimumSize(to_pixels(smallest_outer_size(controls_) - main_window_frame));
    } else if (event->type() == QEvent::MouseMove) {
        if (watched == controls_.r_top)
            controls_.st_hint->hide();
        else if (const auto* button = qobject_cast<QPushButton*>(watched))
            show_hint(*button);
    }
    return QMainWindow::eventFilter(watched, event);
}

void w_tb_main::lay_out() {
    // f_resize expects the outer size, so the frame that the constructor took off is added back.
    f_resize(controls_, to_units(area_->size()) + main_window_frame);
}

void w_tb_main::show_hint(const QWidget& button) {
    const Place over = place_of(button);
    // The hint hangs from the button's lower right corner: a button at 224, 56 of 128 by 116 puts
    // it at 352, 172.
    const QPoint corner(over.x() + over.width(), over.y() + over.height());
    Label& hint = *controls_.st_hint;
    hint.setText(button.accessibleName());
    place(hint, {corner, place_of(hint).size()});
    // The picture buttons are created after the hint and would otherwise be drawn over it.
    hint.raise();
    hint.show();
}
