// Colours given as numbers of the form 0x00BBGGRR.
#pragma once

#include <QColor>

inline QColor to_colour(qint32 bgr) {
    return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
}

inline qint32 to_bgr(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

/// A number whose high byte is set stands for a colour of the system's palette.
inline bool is_system_colour(qint32 number) {
    return number > 0xFFFFFF;
}
