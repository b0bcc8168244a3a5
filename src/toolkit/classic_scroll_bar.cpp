#include "classic_scroll_bar.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The colours of the classic scheme that the panes' own silver belongs to.
QPalette classicColours()
{
    const QColor silver(192, 192, 192);
    QPalette colours;
    colours.setColor(QPalette::Window, silver);
    colours.setColor(QPalette::Button, silver);
    colours.setColor(QPalette::Light, QColor(255, 255, 255));
    colours.setColor(QPalette::Midlight, QColor(223, 223, 223));
    colours.setColor(QPalette::Mid, QColor(160, 160, 160));
    colours.setColor(QPalette::Dark, QColor(128, 128, 128));
    colours.setColor(QPalette::Shadow, QColor(0, 0, 0));
    colours.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    colours.setColor(QPalette::WindowText, QColor(0, 0, 0));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    return colours;
}

// One style for every such scroll bar, made with the first and kept until the program ends.
QStyle *classicStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

} // namespace

void giveClassicLook(QScrollBar *bar)
{
    if (QStyle *style = classicStyle())
        bar->setStyle(style);
    bar->setPalette(classicColours());
}
