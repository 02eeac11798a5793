// The tree of all functions.
#include "mainwin/function_tree.h"

#include "controls/pictures.h"
#include "runtime/text.h"

#include <QMouseEvent>

#include <utility>

namespace {

// Shows the functions as a tree of root, groups and leaves, and reports a click on a leaf by its
// text. The constructor loads one picture for each level, and `f_set_tv` builds the items from the
// table below. A click is put together from two events: the press remembers the function under the
// mouse, and the release emits the signal if the same function is still there.
struct Group {
    QString label;
    QStringList functions;
};

const Group groups[] = {
    {"仓储信息管理", {"货品信息管理", "供货方管理", "收货方管理", "入库管理", "出库管理"}},
    {"仓储查询统计",
     {"货品库存查询", "库存报警查询", "货品出入库查询", "供货方交易查询", "收货方交易查询"}},
    {"仓储代码管理",
     {"货品类别管理", "货品单位管理", "存货仓位管理", "供货方类型管理", "收货方类型管理",
      "入库类型管理", "出库类型管理"}},
    {"软件设置",
     {"软件参数设置", "软件日志设置", "操作人员设置", "Tobrelin数据备份", "Tobrelin数据恢复",
      "初始化软件数据"}},
    {"软件帮助", {"帮助主题", "关于Tobrelin软件"}},
};

} // namespace

FunctionTree::FunctionTree(QWidget* parent, const QString& currentdirectory) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    for (const char* file : {"level1.bmp", "level2.bmp", "level3.bmp"})
        pictures_ += picture(currentdirectory, file);
}

// Levels count from 1 and `pictures_` from 0, hence `level - 1`. The row height is a whole number:
// a font of 13 pixels gives 13 * 3 / 2 = 19.
void FunctionTree::f_set_tv() {
    const auto append = [this](QTreeWidgetItem* parent, int level, const QString& label) {
        auto* item = new QTreeWidgetItem(parent, {label});
        item->setIcon(0, pictures_[level - 1]);
        // Closer than Qt would set them, so that the whole tree fits a screen 768 pixels high.
        item->setSizeHint(0, {0, fontInfo().pixelSize() * 3 / 2});
        return item;
    };
    // Deletes the old items, so a pointer to one must not be kept across this call.
    // `pressed_function_` is a text and is not affected.
    clear();
    QTreeWidgetItem* root = append(invisibleRootItem(), 1, "Tobrelin");
    for (const auto& [label, functions] : groups) {
        QTreeWidgetItem* group = append(root, 2, label);
        for (const QString& function : functions)
            append(group, 3, function);
    }
    expandAll();
}

void FunctionTree::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    // The second press of a double click has the type MouseButtonDblClick and is not remembered,
    // so its release finds an empty text and emits nothing.
    if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton)
        pressed_function_ = function_at(event->pos());
}

void FunctionTree::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    // Only now, when the view is done with its items, may a function rebuild them.
    const QString pressed = std::exchange(pressed_function_, {});
    // Pressing on one function and releasing on another emits nothing, and neither does a press on
    // a group, whose text is empty here.
    if (!pressed.isEmpty() && pressed == function_at(event->pos()))
        emit function_clicked(pressed);
}

QString FunctionTree::function_at(QPoint position) const {
    const QTreeWidgetItem* item = itemAt(position);
    return item && item->childCount() == 0 ? trim(item->text(0)) : QString();
}
