// The headers of a new and of a stored outbound order.
#pragma once

#include "orders/header_form.h"

class w_tb_goodsout_addnew : public HeaderForm {
public:
    w_tb_goodsout_addnew(tb& app, QWidget* parent);
};

class w_tb_goodsout_modify : public HeaderForm {
public:
    w_tb_goodsout_modify(tb& app, QWidget* parent, qint32 goid);
};
