// Making named controls and putting them on a form.
#pragma once

#include "controls/units.h"

#include <QList>

#include <utility>

/// A control for a layout to place. Its constructor gets the parent, then `arguments`.
template <class Control, class... Arguments>
Control* named(QWidget* parent, const QString& name, Arguments&&... arguments) {
    auto* control = new Control(parent, std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A control at a fixed place, in front of those made before it.
template <class Control, class... Arguments>
Control* placed(QWidget* parent, const QString& name, const Place& where,
                Arguments&&... arguments) {
    auto* control = named<Control>(parent, name, std::forward<Arguments>(arguments)...);
    place(*control, where);
    return control;
}

/// A field's label. It has no y of its own, since it is centred on its field.
struct Caption {
    QString name;
    QString text;
    int x;
    int width;
};

/// Puts a label level with a field, or with the first line of a tall one.
void label_field(QWidget& field, const Caption& caption);

/// The Tab key visits the controls in this order, and the first that is enabled gets the focus.
void set_tab_order(const QList<QWidget*>& controls);
