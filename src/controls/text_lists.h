// Lists of texts to choose from. Each shows a text on one line and hands it back whole.
#pragma once

#include <QComboBox>
#include <QListWidget>

/// A drop-down list in pinyin order that takes no typed text.
class DropList : public QComboBox {
public:
    explicit DropList(QWidget* parent);

    /// Lists each text once, and selects none.
    void set_items(QStringList texts);
    /// Adds an item at its place in the order, even if its text is listed, and returns its index.
    int add_item(const QString& text);

    /// Returns false when there is no item.
    bool select_first();
    /// Selects the first item that begins with `prefix`, or else nothing.
    void select_prefix(const QString& prefix);
    /// Selects exactly `value`. One that the list lacks becomes an extra item, so that saving a
    /// form never changes a value that the user did not touch.
    void select_stored(const QString& value);

    /// The selected text, or the empty text.
    QString text() const;
    /// What to save: the selected text without the spaces around it, or the extra item as it is.
    QString entry() const;

private:
    QString text_at(int index) const;
};

class ListBox : public QListWidget {
public:
    enum class Order { sorted, as_added };

    ListBox(QWidget* parent, Order order);

    void set_items(const QStringList& texts);
    void add_item(const QString& text);
    /// Leaves nothing selected, so that a second delete can't hit the neighbour unasked.
    void remove_item(int index);

    /// The first item that is exactly `text`, or -1.
    int index_of(const QString& text) const;
    bool contains(const QString& text) const { return index_of(text) >= 0; }
    /// The selected text, or the empty text.
    QString selected_text() const;

private:
    QString text_at(int index) const;

    Order order_;
};
