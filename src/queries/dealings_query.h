// The order lines of one or of all suppliers, or receivers, by date with subtotals and a total.
#pragma once

#include "app/window.h"
#include "controls/grid_view.h"
#include "controls/text_lists.h"
#include "store/records.h"

#include <array>

class DealingsQuery : public Window {
public:
    struct Variant {
        Direction direction;
        const char* window;
        const char* title;
        const char* label;
        const char* query_text;
        const char* all_parties;
        std::array<const char*, 11> headings; // in the order of the fields
        bool date_first;

        int height;
        Place upper_frame;
        Place lower_frame;
        Place button;
        Place grid;
    };

protected:
    DealingsQuery(tb& app, QWidget* parent, const Variant& variant);

private:
    void load() override;
    void retrieve();

    const Variant& variant_;
    DropList* party_;
    GridView* lines_;
    int all_parties_index_ = 0; // a party may bear the same text
};

class w_tb_query_inputer_trans : public DealingsQuery {
public:
    w_tb_query_inputer_trans(tb& app, QWidget* parent);
};

class w_tb_query_outputer_trans : public DealingsQuery {
public:
    w_tb_query_outputer_trans(tb& app, QWidget* parent);
};
