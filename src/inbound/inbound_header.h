// The headers of a new and of a stored inbound order.
#pragma once

#include "orders/header_form.h"

class w_tb_goodsin_addnew : public HeaderForm {
public:
    w_tb_goodsin_addnew(tb& app, QWidget* parent);
};

class w_tb_goodsin_modify : public HeaderForm {
public:
    w_tb_goodsin_modify(tb& app, QWidget* parent, qint32 giid);
};
