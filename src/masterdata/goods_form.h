// The form on which a goods item is entered or changed.
#pragma once

#include "app/window.h"
#include "controls/number_box.h"
#include "controls/text_lists.h"
#include "store/records.h"

#include <optional>

// Declares a shared goods form and the two windows built on it, one for a new item and one for a
// stored item. The base class does the loading, checking and saving, while the derived
// constructors only choose a Variant and pass an id or none. The constructor creates the controls,
// load() fills them, and save() reads them back through entered().
class GoodsForm : public Window {
public:
    struct Variant {
        const char* window;
        int height;
        const char* save_text;
        const char* log_text;
        Place in_price;
        Place out_price;
        int out_price_label_x;
    };

protected:
    /// Without `stored_gid` the form enters a new item.
    GoodsForm(tb& app, QWidget* parent, const Variant& variant, std::optional<qint32> stored_gid);

private:
    void load() override;
    void fill_codes(DropList* list, CodeKind kind, const QString& warning_if_none);
    void show_goods(const Goods& goods);
    Goods entered() const;
    bool name_is_free(const Goods& goods);
    void save();

    // A reference, not a copy: the Variant passed in must outlive the form.
    const Variant& variant_;
    const bool is_new_;
    qint32 gid_;

    DisplayBox* id_;
    LineEdit* name_;
    DropList* type_;
    DropList* unit_;
    NumberBox* in_price_;
    NumberBox* out_price_;
    DropList* store_place_;
    MultiLineEdit* remark_;
};

class w_tb_goods_addnew : public GoodsForm {
public:
    w_tb_goods_addnew(tb& app, QWidget* parent);
};

class w_tb_goods_modify : public GoodsForm {
public:
    w_tb_goods_modify(tb& app, QWidget* parent, qint32 gid);
};
