// Where the main window's controls go.
#include "mainwin/layout.h"

#include <algorithm>

namespace {

// Computes the places of the main window's controls from its outer size, in units. The top and
// bottom frames keep their heights and the middle frame takes what is left; inside it the tree and
// the split bar keep their widths and the list gets the rest. Sizes are read back from the
// controls, so these must have been given theirs before `f_resize` is called.
constexpr int inset = 20;  // of the controls within their frames
constexpr int overlap = 5; // of neighbouring frames
constexpr int bar_width = 10;
constexpr int beside_frames = 75;
constexpr int below_frames = 230;

void move(QWidget& control, int x, int y) {
    place(control, {QPoint(x, y), place_of(control).size()});
}

int width_of(const QWidget* control) {
    return place_of(*control).width();
}

int height_of(const QWidget* control) {
    return place_of(*control).height();
}

} // namespace

void f_resize(const MainControls& controls, QSize outer) {
    const int left = 20;
    const int width = outer.width() - beside_frames;
    const int inner_right = left + width - inset;

    const Place top(left, 5, width, height_of(controls.r_top));
    const int bottom_height = height_of(controls.r_bottom);
    // The lower edge lies 230 units above the outer height, which is 16 more than the 214 that
    // `main_window_frame` allows.
    const Place bottom(left, outer.height() - bottom_height - below_frames, width, bottom_height);
    const int middle_y = top.y() + top.height() - overlap;
    // The height makes up for the overlap at both ends: the frame starts 5 units above the top
    // frame's lower edge and ends 5 units below the bottom frame's upper edge.
    const Place middle(left, middle_y, width, bottom.y() - middle_y + overlap);
    place(*controls.r_top, top);
    place(*controls.r_bottom, bottom);
    place(*controls.r_middle, middle);

    const Place tree(left + inset, middle_y + inset, width_of(controls.tv_list),
                     middle.height() - 2 * inset);
    const Place bar(tree.x() + tree.width(), tree.y(), bar_width, tree.height());
    const int list_x = bar.x() + bar_width;
    place(*controls.tv_list, tree);
    place(*controls.sp_1, bar);
    place(*controls.lv_list, {list_x, tree.y(), inner_right - list_x, tree.height()});

    // `pb_in` is not moved here; it only gives the lower edge with which the menu button is
    // aligned.
    const Place button = place_of(*controls.pb_in);
    move(*controls.cb_menu, inner_right - width_of(controls.cb_menu),
         button.y() + button.height() - height_of(controls.cb_menu));

    const int line_y = bottom.y() + (bottom.height() - height_of(controls.st_user)) / 2;
    move(*controls.st_user, tree.x(), line_y);
    move(*controls.st_copyright, inner_right - width_of(controls.st_copyright), line_y);
}

QSize smallest_outer_size(const MainControls& controls) {
    const int bottom_line = width_of(controls.st_user) + width_of(controls.st_copyright);
    // At this width the list gets exactly the split bar's minimum. With a tree of 600 and a
    // minimum of 100 the outer width is 825, so the inner right edge is 750, the list starts at
    // 650 and is 100 wide.
    const int working_area =
        width_of(controls.tv_list) + bar_width + controls.sp_1->of_getminobjectsize();
    return {std::max(bottom_line, working_area) + 2 * inset + beside_frames, 1000};
}
