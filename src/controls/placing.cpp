// Making named controls and putting them on a form.
#include "controls/placing.h"

#include "controls/basic_controls.h"

#include <algorithm>

// Places labels beside fields and chains controls for the Tab key.
void label_field(QWidget& field, const Caption& caption) {
    constexpr int tallest_single_line = 100;
    const Place beside = place_of(field);
    // A field 400 high gets a label 100 high, level with its top; one 80 high gets a label of 80.
    const Place where(caption.x, beside.y(), caption.width,
                      std::min(beside.height(), tallest_single_line));
    placed<Label>(field.parentWidget(), caption.name, where, caption.text)->stackUnder(&field);
}

void set_tab_order(const QList<QWidget*>& controls) {
    for (qsizetype next = 1; next < controls.size(); ++next)
        QWidget::setTabOrder(controls[next - 1], controls[next]);
    // Disabled controls stay in the chain but are passed over for the first focus.
    const auto first = std::ranges::find_if(controls, &QWidget::isEnabled);
    if (first != controls.end())
        (*first)->setFocus();
}
