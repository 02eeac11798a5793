// Chinese (pinyin) order for texts.
#pragma once

#include <QStringList>

#include <functional>
#include <vector>

/// Whether "10" comes before "2", as its characters say, or after it, as its value says.
enum class Digits { as_text, by_value };

bool collates_before(const QString& left, const QString& right);

/// Sorts `items` by their texts. Items whose texts rank alike keep their order.
void collate(std::vector<int>& items, const std::function<QString(int)>& text_of,
             Digits digits = Digits::as_text);

QStringList collated(const QStringList& texts);
