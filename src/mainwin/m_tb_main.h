// The main window's menu bar.
#pragma once

#include <QMenuBar>

class w_tb_main;

class m_tb_main : public QMenuBar {
public:
    explicit m_tb_main(w_tb_main& window);
};
