#pragma once

#include "program_windows.h"

#include <QRegularExpression>
#include <QTest>

// Clicks a control of any window in its middle, or at the given point.
template<typename Control> void click(Control *control, QPoint at = {})
{
    QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
}

// The topic labels the menu shows, found by their keys rather than through the catalogue, so that a
// label the catalogue forgets still counts.
inline QStringList visibleTopicLabels(const TForm2 &menu)
{
    static const QRegularExpression topicKey(QStringLiteral("^[fksp]l\\d+$"));
    QStringList shown;
    for (const TLabel *label : menu.findChildren<TLabel *>(topicKey)) {
        if (!label->isHidden())
            shown.append(label->objectName());
    }
    return shown;
}

inline QStringList visiblePanes(const TForm3 &viewer)
{
    QStringList shown;
    for (const TMemo *pane : viewer.findChildren<TMemo *>()) {
        if (!pane->isHidden())
            shown.append(pane->objectName());
    }
    return shown;
}
