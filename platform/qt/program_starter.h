#pragma once
// WinExec: start a program without a shell and return once it has shown a
// window (or has ended, or a bound has passed), as Windows 3.1 returned only
// after the new program had started up.
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform::x11 {
class DesktopWindows;
}

namespace platform::qt {

using x11::DesktopWindows;

constexpr auto kStartupWaitBound = std::chrono::seconds(5);

// 33 when started, 2 when the program could not be started. keepAlive runs
// between the checks (our own window keeps repainting). `shown` gets the
// program's main window when it showed one in time.
int startProgram(const QString& program, const QStringList& arguments, DesktopWindows* desktop,
                 const std::function<void()>& keepAlive, std::optional<uint32_t>* shown = nullptr);

// True once the process has ended (gone, or a zombie nobody reaped yet).
bool processEnded(qint64 pid);

}  // namespace platform::qt
