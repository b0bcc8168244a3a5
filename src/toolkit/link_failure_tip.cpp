#include "link_failure_tip.h"

#include <QCursor>
#include <QFile>
#include <QString>
#include <QToolTip>

namespace LinkFailureTip {

void show(QWidget *link, const QString &address)
{
    QFile text(QStringLiteral(":/texts/link_not_opened.txt"));
    if (!text.open(QIODevice::ReadOnly))
        return;
    QToolTip::showText(QCursor::pos(), QString::fromUtf8(text.readAll()).trimmed().arg(address), link, {},
                       showMs);
}

} // namespace LinkFailureTip
