// The goods table.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

namespace store {

struct GoodsFields {
    enum { gid, gname, gtype, gunit, ginprice, goutprice, gstore, gbak };
};
Rows goods_list(Transaction& sqlca);

struct GoodsChoiceFields {
    enum { gtype, gname, gid };
};
/// Just enough to tell the goods apart, unsorted.
Rows goods_choices(Transaction& sqlca);

/// Fails when there is no such item.
Goods goods(Transaction& sqlca, qint32 gid);
/// The empty text when there is no such item.
QString goods_name(Transaction& sqlca, qint32 gid);
/// Whether an item with another id bears this item's name.
bool goods_name_taken(Transaction& sqlca, const Goods& goods);

/// Never an id that order lines still use: a new item must not inherit a deleted one's stock.
qint32 next_goods_id(Transaction& sqlca);

void insert_goods(Transaction& sqlca, const Goods& goods);
void update_goods(Transaction& sqlca, const Goods& goods);
/// The item's order lines stay.
void delete_goods(Transaction& sqlca, qint32 gid);

} // namespace store
