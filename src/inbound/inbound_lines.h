// The lines windows of a new and of a stored inbound order.
#pragma once

#include "orders/lines_form.h"

class w_tb_goodsin_addnew_goodsininfo : public LinesForm {
public:
    w_tb_goodsin_addnew_goodsininfo(tb& app, QWidget* parent, qint32 giid);
};

class w_tb_goodsin_modify_goodsininfo : public LinesForm {
public:
    w_tb_goodsin_modify_goodsininfo(tb& app, QWidget* parent, qint32 giid);
};
