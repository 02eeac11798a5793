// What all windows share.
#include "controls/look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace {

// Named outright: left to itself, a system in another locale may pick Japanese glyph forms.
const QStringList chinese_faces = {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei"};

QFont font_of(const QString& face, int points) {
    QFont font;
    font.setFamilies(QStringList(face) + chinese_faces);
    font.setPointSize(points);
    return font;
}

class HouseStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_DialogButtonLayout: // 确定 before 取消
            return QDialogButtonBox::WinLayout;
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ComboBox_Popup: // a menu has no scroll bar, and takes a tab for a shortcut
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

} // namespace

void set_up_look() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(new HouseStyle);
    QApplication::setFont(font_of("Arial", 9));
    QApplication::setWindowIcon(QIcon(":/pictures/tobrelin.svg"));
}

QFont song_font(int points) {
    return font_of("宋体", points);
}

void make_bold(QWidget& control) {
    QFont font = control.font();
    font.setBold(true);
    control.setFont(font);
}

void set_colour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}
