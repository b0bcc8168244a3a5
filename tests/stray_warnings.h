#pragma once

#include <QRegularExpression>
#include <QTest>

// Makes any Qt warning fail the running test, except the offscreen platform's notes on what it
// cannot do (raise a window, pass size hints on, grab the keyboard). Call it from init(); a test that
// expects a warning names it with QTest::ignoreMessage.
inline void failOnStrayWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}
