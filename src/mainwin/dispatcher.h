// Turns a function text into an action, for the tree, the menu and the picture buttons alike.
#pragma once

#include <QString>

class w_tb_main;

/// Texts are compared whole and exactly. One that names no function changes only `currentfunc`.
void f_click_tv(w_tb_main& window, const QString& func);
