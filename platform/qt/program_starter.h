#pragma once
// WinExec: start a program without a shell and return once it has shown a
// window (or has ended, or a bound has passed), as Windows 3.1 returned only
// after the new program had started up.
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace platform::x11 {
class DesktopWindows;
}

namespace platform::qt {

using x11::DesktopWindows;

constexpr auto kStartupWaitBound = std::chrono::seconds(5);

// 33 when started, 2 when the program could not be started. keepAlive runs
// between the checks (our own window keeps repainting).
int startProgram(const QString& program, const QStringList& arguments, DesktopWindows* desktop,
                 const std::function<void()>& keepAlive);

// True once the process has ended (gone, or a zombie nobody reaped yet).
bool processEnded(qint64 pid);

}  // namespace platform::qt
