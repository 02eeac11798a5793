// One item's inbound and outbound lines, each list with its totals.
#pragma once

#include "controls/grid_view.h"
#include "queries/item_query.h"

class w_tb_query_goodsinout : public ItemQuery {
public:
    w_tb_query_goodsinout(tb& app, QWidget* parent);

private:
    void query(qint32 gid) override;

    GridView* inbound_;
    GridView* outbound_;
};
