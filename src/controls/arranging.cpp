// Short ways to write layouts.
#include "controls/arranging.h"

#include "controls/placing.h"

namespace {

// Builds box layouts from a braced list of items, whose order becomes the order on screen. Rows
// and columns differ only in direction. A new layout has no parent until it is put into another
// layout or onto a widget.
QBoxLayout* box_of(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items) {
    auto* box = new QBoxLayout(direction);
    for (const LayoutItem& item : items) {
        if (QWidget* const* widget = std::get_if<QWidget*>(&item))
            box->addWidget(*widget);
        else if (QLayout* const* layout = std::get_if<QLayout*>(&item))
            box->addLayout(*layout);
        else
            box->addStretch(1);
    }
    return box;
}

} // namespace

QBoxLayout* row_of(std::initializer_list<LayoutItem> items) {
    return box_of(QBoxLayout::LeftToRight, items);
}

QBoxLayout* column_of(std::initializer_list<LayoutItem> items) {
    return box_of(QBoxLayout::TopToBottom, items);
}

GroupBox* framed(QWidget* parent, const QString& name, QLayout* content) {
    auto* frame = named<GroupBox>(parent, name);
    // With a text line of 16 pixels, 8 stay free above the content.
    frame->setContentsMargins(0, frame->fontMetrics().height() / 2, 0, 0);
    frame->setLayout(content);
    return frame;
}
