// Double clicks anywhere on a widget.
#include "controls/double_click.h"

#include <QApplication>
#include <QMouseEvent>

#include <optional>

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const bool first = event->type() == QEvent::MouseButtonPress;
        if (!first && event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton)
            return false;
        if (first) {
            pressed_at_ = click->timestamp();
            return false;
        }
        // Qt also reports a double click when the first click hit a button that opened or closed
        // a window, and the second lands on whatever is there now. That is a plain click.
        const auto interval = static_cast<quint64>(QApplication::doubleClickInterval());
        if (!pressed_at_ || click->timestamp() - *pressed_at_ > interval)
            return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
    std::optional<quint64> pressed_at_;
};

} // namespace

void on_double_click(QWidget& widget, std::function<void()> action) {
    widget.installEventFilter(new DoubleClickFilter(widget, std::move(action)));
}
