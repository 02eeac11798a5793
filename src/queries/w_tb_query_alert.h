// Every item's stock against the alert threshold.
#pragma once

#include "app/window.h"
#include "controls/grid_view.h"
#include "controls/number_box.h"
#include "queries/pages.h"

// query() refills the grid and then, through fill_graph(), the graph from the same rows; load()
// supplies the stored threshold beforehand.
class w_tb_query_alert : public Window {
public:
    w_tb_query_alert(tb& app, QWidget* parent);

private:
    void load() override;
    void query();
    void fill_graph(const Rows& items);

    NumberBox* threshold_;
    GraphStyleList* style_;
    GridView* items_;
    Graph* graph_;
};
