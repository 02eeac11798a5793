// The tree of all functions, on the left of the main window.
#pragma once

#include <QTreeWidget>

class FunctionTree : public QTreeWidget {
    Q_OBJECT

public:
    FunctionTree(QWidget* parent, const QString& currentdirectory);

    /// Builds the tree anew, all expanded. A receiver of `function_clicked` may call it.
    void f_set_tv();

signals:
    /// Once for a click, and once only for a double click.
    void function_clicked(const QString& func);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The empty text for the root, a group, or no item at all.
    QString function_at(QPoint position) const;

    QList<QIcon> pictures_; // by level
    QString pressed_function_;
};
