// One item's stock history, as a table or as a graph.
#pragma once

#include "controls/grid_view.h"
#include "controls/uo_comctl_datetime.h"
#include "queries/item_query.h"
#include "queries/pages.h"

// Overrides query() to fill the grid and, if the graph button is checked, to draw the rows between
// the two dates.
class w_tb_query_goods : public ItemQuery {
public:
    w_tb_query_goods(tb& app, QWidget* parent);

private:
    QLayout* mode_row();
    void build_pages();

    void query(qint32 gid) override;
    void f_set_query_goods_lv(qint32 gid);
    void f_set_query_goods_gr(qint32 gid);

    // These start null because mode_row() and build_pages() create the controls in the
    // constructor's body.
    RadioButton* as_graph_ = nullptr;
    uo_comctl_datetime* first_day_ = nullptr;
    uo_comctl_datetime* last_day_ = nullptr;
    GraphStyleList* style_ = nullptr;
    QTabWidget* pages_ = nullptr;
    GridView* history_ = nullptr;
    Graph* graph_ = nullptr;
};
