// Double clicks anywhere on a widget.
#include "controls/double_click.h"

#include <QMouseEvent>

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

} // namespace

void on_double_click(QWidget& widget, std::function<void()> action) {
    widget.installEventFilter(new DoubleClickFilter(widget, std::move(action)));
}
