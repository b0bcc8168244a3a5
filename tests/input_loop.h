#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

// The status with which the watchdog ends an input loop that nothing else ended.
constexpr int inputLoopTimedOut = 124;

// Runs the application's input loop as the program does. A watchdog ends it with inputLoopTimedOut
// once the deadline passes, so a loop that nothing ends fails its test instead of hanging the suite.
inline int runInputLoop(std::chrono::milliseconds deadline = std::chrono::seconds(10))
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(inputLoopTimedOut); });
    watchdog.start(deadline);
    return QCoreApplication::exec();
}
