// The initialisation.
#include "admin/w_tb_init.h"

#include "controls/arranging.h"
#include "controls/look.h"
#include "controls/message_box.h"
#include "runtime/text.h"
#include "store/codes.h"
#include "store/schema.h"

namespace {

// One row of the progress plan. The subject is a table to empty or a kind of code to seed, and the
// percentage is where the bar stands at that step. Percentages must rise down the tables, because
// the bar never moves back.
template <class Subject>
struct Step {
    Subject subject;
    const char* text;
    int percent;
};

// clang-format off
constexpr Step<Table> deletes[] = {
    {Table::goods,        "初始化货品数据信息",        5},
    {Table::goodstype,    "初始化货品类别数据信息",   10},
    {Table::goodsunit,    "初始化货品单位数据信息",   15},
    {Table::goodsstore,   "初始化存货仓位数据信息",   20},
    {Table::inputer,      "初始化供货方数据信息",     25},
    {Table::inputertype,  "初始化供货方类型数据信息", 30},
    {Table::outputer,     "初始化收货方数据信息",     35},
    {Table::outputertype, "初始化收货方类型数据信息", 40},
    {Table::goodsin,      "初始化入库单数据信息",     45},
    {Table::goodsininfo,  "初始化入库货品数据信息",   50},
    {Table::goodsintype,  "初始化入库类型数据信息",   55},
    {Table::goodsout,     "初始化出库单数据信息",     60},
    {Table::goodsoutinfo, "初始化出库货品数据信息",   65},
    {Table::goodsouttype, "初始化出库类型数据信息",   70},
    {Table::users,        "初始化操作用户数据信息",   75},
    {Table::logs,         "初始化软件日志数据信息",   80},
};

// Carries on from the deletes, which end at 80, and the default user at 85. These run last because
// they fill tables that the deletes have emptied.
constexpr Step<CodeKind> seeds[] = {
    {CodeKind::goods_type,    "添加货品类别保留数据",    87},
    {CodeKind::goods_unit,    "添加货品单位保留数据",    90},
    {CodeKind::store_place,   "添加存货仓位保留数据",    93},
    {CodeKind::supplier_type, "添加供货方类型保留数据",  96},
    {CodeKind::receiver_type, "添加收货方类型保留数据",  98},
    {CodeKind::inbound_type,  "添加入库类型保留数据",    99},
    {CodeKind::outbound_type, "添加出库类型保留数据",   100},
};
// clang-format on

} // namespace

w_tb_init::w_tb_init(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_init", "初始化软件数据", CloseBox::hidden) {
    set_size(1700, 1300);
    setFont(song_font(9));
    title_ = named<Label>(this, "st_title");
    const QColor line = palette().color(QPalette::WindowText);
    frame_ = named<Rectangle>(this, "r_1", line, palette().color(QPalette::Window));
    frame_->setFixedHeight(pixels_down(60));
    // The bar is a child of the frame, so its position and width are relative to the frame. It is
    // left out of the layout, and its size is set by hand.
    bar_ = named<Rectangle>(frame_, "r_2", line, QColor(0, 0, 255));
    hint_ = named<Label>(this, "st_hint");
    start_ = button("cb_start", "初始化", [this] { start(); });
    // Calls the base class by name, because this class overrides reject() to do nothing.
    close_ = button("cb_close", "取消", [this] { Window::reject(); });
    steps_ = named<ListBox>(this, "lb_1", ListBox::Order::sorted);
    setLayout(column_of({title_, frame_, hint_, row_of({stretch, start_, close_}), steps_}));

    // Cancel is the default button and comes first in the tab order, so a stray Enter does not
    // start something that cannot be undone.
    set_default_button(close_);
    set_tab_order({close_, steps_, start_});
    show_ready();
}

// Used both for the first showing and after a failed run, so it resets everything that a run
// changes except the buttons.
void w_tb_init::show_ready() {
    bar_->resize(0, frame_->height());
    title_->setText("初始化软件数据...");
    hint_->setText("点击'初始化'按钮开始初始化软件数据");
    steps_->clear();
}

// Both buttons are off before the question is asked, so neither can be pressed during the run.
// Declining closes the window, which is why that path does not turn them on again.
void w_tb_init::start() {
    steps_->clear();
    title_->setText("正在初始化软件数据...");
    start_->setEnabled(false);
    close_->setEnabled(false);
    // A second run in the same window would otherwise start with a full bar, since wf_set_hint
    // only lets it grow.
    bar_->resize(0, frame_->height());
    if (!confirm(this, "注意", "该操作不可恢复！您真的要初始化Tobrelin软件的软件数据吗？"))
        return Window::reject();

    // The whole initialisation is one change: either all tables are emptied and seeded, or none
    // are. The signal goes out only after it has succeeded, so listeners find the new data.
    if (change(unlogged, [this] { initialise_tables(); })) {
        wf_set_hint("初始化软件主界面", 100);
        emit initialised();
    } else {
        show_ready(); // the steps listed so far have been undone
    }
    // Reached after success and failure alike, so that the user can close the window or run it
    // again.
    close_->setEnabled(true);
    start_->setEnabled(true);
}

// The deletes must come first, or they would remove the default user and the seed codes again. A
// failing step has to leave by an exception for `change` to undo the earlier ones.
void w_tb_init::initialise_tables() {
    for (const auto& [table, text, percent] : deletes) {
        store::empty_table(app_.sqlca, table);
        wf_set_hint(text, percent);
    }
    // The user table was emptied above, so without this row there would be no one to sign in as.
    wf_set_hint("添加缺省高级用户保留数据", 85);
    app_.insert_default_user();
    for (const auto& [kind, text, percent] : seeds) {
        wf_set_hint(text, percent);
        store::insert_seed_codes(app_.sqlca, kind);
    }
}

void w_tb_init::wf_set_hint(const QString& info, int w) {
    const QDateTime now = QDateTime::currentDateTime();
    hint_->setText(info);
    steps_->add_item(date_text(now.date()) + " " + time_text(now.time()) + "\t" + info);
    // Multiplied before it is divided, because w / 100 would be 0 for anything below 100: a frame
    // 400 pixels wide at 25 gives 100 pixels. The maximum keeps the bar from shrinking.
    bar_->resize(std::max(bar_->width(), frame_->width() * w / 100), frame_->height());
    // Painted here and now: the event loop would let input into the middle of the transaction.
    repaint();
}
