// The lines of an order, in either direction: the list, and the area where a line is entered.
#pragma once

#include "app/window.h"
#include "controls/list_view.h"
#include "controls/number_box.h"
#include "controls/text_lists.h"
#include "store/records.h"

#include <optional>

/// Every line is committed as it is added or deleted.
class LinesForm : public Window {
public:
    struct Field {
        Caption label;
        const char* name;
        Place place;
        const char* mask = nullptr;
    };

    /// What the four lines windows differ in.
    struct Variant {
        Direction direction;
        CodeKind types;
        double Goods::*default_price_of;
        /// What the amount box shows after a refused quantity.
        std::optional<double> refused_amount;

        const char* window;
        const char* title;
        int height;
        QStringList headings;
        const char* add_text;
        const char* delete_text;
        const char* id_label;
        const char* id_name;
        Field default_price;
        Field goods_name;
        bool goods_name_enabled = false;
        Field type;
        Field quantity;
        Field price;
        Field amount;
        const char* remark_name;
        bool enter_picks_goods;
        QStringList tab_order;

        const char* no_types;
        const char* no_goods;
        const char* bad_quantity;
        const char* negative_quantity;
        const char* bad_price;
        const char* bad_amount;
        const char* duplicate;
        const char* no_selection;
        const char* delete_question; // %1 is the goods id

        QString (*added_log_text)(const OrderLine& line);
        const char* deleted_log_text; // %1 is the goods id, %2 the price
    };

    /// Opens a lines window. Returns the sum of the lines, or nothing when it could not open.
    template <class LinesWindow>
    static std::optional<double> book(tb& app, QWidget* parent, qint32 order_id) {
        LinesWindow window(app, parent, order_id);
        return window.run() ? std::optional(window.sum()) : std::nullopt;
    }

    /// The only way out is that of the return button, whatever asks for it.
    void reject() override;

protected:
    LinesForm(tb& app, QWidget* parent, Variant variant, qint32 order_id);

    void load() override;

    // Where the outbound windows add their stock check. Each may throw a storage error.
    virtual void pick_changed() {}
    virtual void entry_cleared() {}
    virtual void line_deleted() {}
    /// The message that refuses a quantity as it is typed, or the empty text.
    virtual QString objection_to_typed(double quantity) const;
    /// The same for a line about to be stored, asked inside its transaction.
    virtual QString objection_to_booking(const OrderLine& line);

    const std::optional<Goods>& picked() const { return picked_; }
    bool has_lines() const { return lines_->table().rowCount() > 0; }
    NumberBox& quantity_box() { return *quantity_; }

private:
    void build_list();
    void build_entry_area();
    void build_buttons();

    void load_types();
    void clear_entry();
    void pick_goods();
    void show_pick(const std::optional<Goods>& goods);
    bool quantity_edited();
    void reset_quantity();
    void update_amount();
    bool finish_edits();

    void add_line();
    void store_line(const OrderLine& line);
    void delete_line();
    bool is_listed(qint32 gid) const;
    double sum() const;

    const Variant variant_;
    const qint32 order_id_;
    std::optional<Goods> picked_;

    ListView* lines_ = nullptr;
    DisplayBox* gid_ = nullptr;
    DisplayBox* default_price_ = nullptr;
    LineEdit* goods_name_ = nullptr;
    DropList* type_ = nullptr;
    NumberBox* quantity_ = nullptr;
    NumberBox* price_ = nullptr;
    NumberBox* amount_ = nullptr;
    MultiLineEdit* remark_ = nullptr;
};
