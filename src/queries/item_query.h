// The base of the queries about one goods item: the user picks it, then asks.
#pragma once

#include "app/window.h"

#include <QBoxLayout>

class ItemQuery : public Window {
protected:
    ItemQuery(tb& app, QWidget* parent, const QString& name, const QString& title,
              const QString& query_text);

    /// May throw a storage error.
    virtual void query(qint32 gid) = 0;

    /// The item's code and name, and the pick button.
    QBoxLayout* item_row();

    Button* pick_button() const { return pick_; }
    /// Enabled while an item is picked.
    Button* query_button() const { return query_; }

private:
    void pick_goods();

    qint32 gid_ = 0;
    DisplayBox* code_;
    DisplayBox* name_;
    Button* pick_;
    Button* query_;
};
