// The main window's controls, and where they go when its size changes.
#pragma once

#include "controls/basic_controls.h"
#include "controls/u_tb_split.h"
#include "mainwin/function_tree.h"
#include "mainwin/record_list.h"

struct MainControls {
    GroupBox* r_top = nullptr;
    Rectangle* r_middle = nullptr;
    Rectangle* r_bottom = nullptr;
    QWidget* pb_in = nullptr;
    Button* cb_menu = nullptr;
    FunctionTree* tv_list = nullptr;
    u_tb_split* sp_1 = nullptr;
    RecordList* lv_list = nullptr;
    Label* st_user = nullptr;
    Label* st_copyright = nullptr;
    Label* st_hint = nullptr;
};

/// What the main window's outer size allows for its frame, title bar and menu bar, in units. The
/// real ones differ from desktop to desktop, so the outer size is taken as the working area plus
/// this; the bottom band then always sits just inside the lower edge.
inline constexpr QSize main_window_frame(35, 214);

/// Lays the controls out for an outer size in units. The tree keeps its width.
void f_resize(const MainControls& controls, QSize outer);

/// The smallest outer size at which nothing overlaps or turns negative, given the tree's width.
QSize smallest_outer_size(const MainControls& controls);
