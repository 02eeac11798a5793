// The goods picker.
#pragma once

#include "app/window.h"
#include "controls/grid_view.h"

#include <optional>

class w_tb_select_goods : public Window {
public:
    /// Opens the picker and returns the chosen item's id, or nothing when it is cancelled.
    static std::optional<qint32> pick(tb& app, QWidget* parent);

private:
    w_tb_select_goods(tb& app, QWidget* parent);

    void load() override;
    void choose_current();

    GridView* goods_;
    std::optional<qint32> chosen_;
};
