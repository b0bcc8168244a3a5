#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A control of a window, looked up by its name in the window's definition. A missing name means a
// broken definition, so the program stops and names it rather than going on with a null pointer.
template<typename Control>
Control *namedControl(const QObject *window, const QString &name,
                      Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    auto *control = window->findChild<Control *>(name, options);
    if (!control)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return control;
}
