// The split bar: dragging it shares its parent's space between the controls on its two sides.
#pragma once

#include "controls/units.h"

#include <QLabel>
#include <QPointer>

#include <optional>
#include <vector>

/// All places and distances are in units. Unless a function says otherwise, it returns 1, or -1
/// when it refuses and changes nothing.
class u_tb_split : public QLabel {
public:
    enum Style { vertical = 1, horizontal };
    enum Position { left = 1, right, above, below };
    enum Extreme { leftmost = 1, rightmost, topmost, bottommost };

    /// A bar at least as high as it is wide is vertical. It keeps this thickness when dragged.
    explicit u_tb_split(QWidget* parent, const Place& where = {0, 0, 535, 20});

    /// Qt can show and drag the bar on every platform it runs on.
    static bool of_issupported() { return true; }

    /// Position 0 counts as right or below. A control can be registered once.
    int of_register(QWidget* adrg_object, int ai_position);
    int of_reset();
    /// After each drag the bar returns to its present gap from this control's far edge.
    int uf_possplitbar(QWidget* adrg_object);

    /// The limit for the bar's left or top edge; -1 for a side without a control.
    int of_getextremepoint(int ai_extremetype) const;
    /// Takes over what something else has done to the registered controls' places.
    int of_updateobjectdata();

    /// One step of a drag, given the pointer's place in the parent. Only the bar moves.
    int of_mousemove(QPoint pointer);
    /// Ends a drag and lays the controls out; 0 when no drag is under way.
    int of_lbuttonup(QPoint pointer);
    /// Repaints the controls that the bar covered at its previous place.
    int of_redraw(const Place& previous);

    int of_setbarcolor(qint32 al_color);
    int of_setbarmovecolor(qint32 al_color);
    int of_setminobjectsize(int ai_minsize);
    int of_sethorizontalpointer(const QString& as_icon);
    int of_setverticalpointer(const QString& as_icon);
    qint32 of_getbarcolor() const { return il_barcolor; }
    qint32 of_getbarmovecolor() const { return il_barmovecolor; }
    int of_getminobjectsize() const { return ii_minobjectsize; }
    QString of_gethorizontalpointer() const { return is_horizontalpointer; }
    QString of_getverticalpointer() const { return is_verticalpointer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Registered {
        QPointer<QWidget> control;
        Place stored;
    };
    using Side = std::vector<Registered>;

    static constexpr int ii_rounding = 5;

    /// Swaps x and y for a horizontal bar, so that the geometry is written once, for a vertical
    /// one. Turning twice gives the place back.
    Place turned(const Place& where) const;
    bool has_both_sides() const;
    int clamped(QPoint pointer) const;
    void move_to(int position);
    void show_colour(qint32 colour);
    int set_pointer(QString& setting, const QString& name);
    void show_pointer();

    Style ii_style;
    int ii_barwidth;
    Side idrg_lefttop;
    Side idrg_rightbottom;
    QPointer<QWidget> followed_;
    int gap_ = 0;
    std::optional<int> drag_start_;

    QString is_verticalpointer = "SizeWE!";
    QString is_horizontalpointer = "SizeNS!";
    qint32 il_barcolor = 0x04B09880;
    qint32 il_barmovecolor = 0x00808080;
    int ii_minobjectsize = 20;
};
