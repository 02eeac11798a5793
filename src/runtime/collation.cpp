// Chinese (pinyin) order for texts.
#include "runtime/collation.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace {

// Sorts texts by the rules of Qt's Chinese collator. collated() gives collate() the positions of
// its texts, has them sorted by the text at each, and gathers the texts in that order.
// collates_before() compares two texts directly and keeps one collator for all its calls.
QCollator pinyin(Digits digits) {
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    collator.setNumericMode(digits == Digits::by_value);
    return collator;
}

} // namespace

bool collates_before(const QString& left, const QString& right) {
    static const QCollator collator = pinyin(Digits::as_text);
    return collator.compare(left, right) < 0;
}

void collate(std::vector<int>& items, const std::function<QString(int)>& text_of, Digits digits) {
    // Comparing keys made once spares collating both texts at every comparison.
    const QCollator collator = pinyin(digits);
    std::vector<std::pair<QCollatorSortKey, int>> keyed;
    keyed.reserve(items.size());
    for (const int item : items)
        keyed.emplace_back(collator.sortKey(text_of(item)), item);

    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    // `keyed` has one entry per item, so the result fits exactly over the old contents.
    std::transform(keyed.begin(), keyed.end(), items.begin(),
                   [](const auto& entry) { return entry.second; });
}

QStringList collated(const QStringList& texts) {
    // For the texts "b", "a" the positions 0, 1 become 1, 0, which gives "a", "b".
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    collate(order, [&](int index) { return texts[index]; });

    QStringList sorted;
    sorted.reserve(texts.size());
    for (const int index : order)
        sorted += texts[index];
    return sorted;
}
