// The program's message boxes. They show their texts literally, never as HTML.
#pragma once

#include <QWidget>

/// A box titled 注意 with one button.
void show_notice(QWidget* parent, const QString& text);

/// Asks with 确定 and 取消, 取消 preselected, and returns whether the answer was 确定.
bool confirm(QWidget* parent, const QString& title, const QString& question);
