// Lists of texts to choose from.
#include "controls/text_lists.h"

#include "runtime/collation.h"
#include "runtime/text.h"

namespace {

// Both lists show a text's one-line form and keep the whole text as item data. Lookups, ordering
// and results go through text_at and so use the whole text, never the shown one. A drop-down keeps
// its items collated on every insertion, a list box only when its order is sorted.
constexpr int whole_text_role = Qt::UserRole;
constexpr int extra_item_role = Qt::UserRole + 1;

/// The first index below `count` that `matches`, or else `count`.
int first_index(int count, const auto& matches) {
    int index = 0;
    while (index < count && !matches(index))
        ++index;
    return index;
}

} // namespace

DropList::DropList(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon); // never measures every item
    setMinimumContentsLength(4);
}

void DropList::set_items(QStringList texts) {
    texts.removeDuplicates();
    clear();
    for (const QString& text : collated(texts))
        addItem(one_line(text), text);
    // Qt makes the first item added to an empty combo box current, so the selection is dropped
    // after filling.
    setCurrentIndex(-1);
}

// Inserts before the first item that the text collates before, so equals go behind those present:
// "b" into "a", "b", "c" gets index 2.
int DropList::add_item(const QString& text) {
    const int index =
        first_index(count(), [&](int at) { return collates_before(text, text_at(at)); });
    insertItem(index, one_line(text), text);
    return index;
}

bool DropList::select_first() {
    setCurrentIndex(0);
    return count() > 0;
}

void DropList::select_prefix(const QString& prefix) {
    const int index = first_index(count(), [&](int at) { return text_at(at).startsWith(prefix); });
    setCurrentIndex(index < count() ? index : -1);
}

void DropList::select_stored(const QString& value) {
    int index = first_index(count(), [&](int at) { return text_at(at) == value; });
    if (index == count()) {
        index = add_item(value);
        // The mark makes entry() return this text untrimmed.
        setItemData(index, true, extra_item_role);
    }
    setCurrentIndex(index);
}

QString DropList::text() const {
    return text_at(currentIndex());
}

QString DropList::entry() const {
    return currentData(extra_item_role).toBool() ? text() : trim(text());
}

// With nothing selected the index is -1, for which Qt gives an invalid variant and so the empty
// text.
QString DropList::text_at(int index) const {
    return itemData(index, whole_text_role).toString();
}

ListBox::ListBox(QWidget* parent, Order order) : QListWidget(parent), order_(order) {
    setTextElideMode(Qt::ElideNone);
}

void ListBox::set_items(const QStringList& texts) {
    clear();
    for (const QString& text : order_ == Order::sorted ? collated(texts) : texts)
        add_item(text);
}

void ListBox::add_item(const QString& text) {
    int index = count();
    // Walks back from the end, so equals keep the order in which they were added.
    while (order_ == Order::sorted && index > 0 && collates_before(text, text_at(index - 1)))
        --index;
    insertItem(index, one_line(text));
    item(index)->setData(whole_text_role, text);
}

void ListBox::remove_item(int index) {
    // This clears the current index too, so Qt has none to pass on to a neighbour when the item
    // goes.
    selectionModel()->clear();
    delete takeItem(index);
}

int ListBox::index_of(const QString& text) const {
    const int index = first_index(count(), [&](int at) { return text_at(at) == text; });
    return index < count() ? index : -1;
}

QString ListBox::selected_text() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : text_at(row(selected.first()));
}

QString ListBox::text_at(int index) const {
    return item(index)->data(whole_text_role).toString();
}
