/*
 * Checks how the log-out command is chosen and started. A configured command line wins over the
 * desktop's defaults and is split into arguments with quotes respected; without one, a default
 * needs both its session and its program.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "platform/qt/session_logout.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform::qt {
namespace {

TEST(SessionLogout, TheConfiguredCommandComesFirst) {
  const auto command = logoutCommand("my-logout --now \"two words\"",
                                     {"GNOME", "Openbox"});
  EXPECT_EQ(command, (QStringList{"my-logout", "--now", "two words"}));
}

TEST(SessionLogout, DefaultsApplyOnlyWhenTheirSessionRunsAndTheirProgramExists) {
  const std::string none;
  EXPECT_EQ(logoutCommand(none, {"", ""}), std::nullopt);
  EXPECT_EQ(logoutCommand(none, {"", "Openbox"}), (QStringList{"openbox", "--exit"}));
  // gnome-session-quit is not installed here: the next that applies wins.
  EXPECT_EQ(logoutCommand(none, {"ubuntu:GNOME", "Openbox"}), (QStringList{"openbox", "--exit"}));
  // GNOME's program is missing and no default applies to Mutter, so there is nothing left to run.
  EXPECT_EQ(logoutCommand(none, {"ubuntu:GNOME", "Mutter"}), std::nullopt);
}

TEST(SessionLogout, LogOutRunsTheCommandWithoutAShell) {
  tavix_test::testApp();
  QTemporaryDir dir;
  const QString marker = dir.filePath("logged out; echo no shell");
  EXPECT_TRUE(logOut("touch \"" + marker.toStdString() + "\"", {}));
  // The command runs as its own process, so the file may appear after logOut() has returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
  EXPECT_FALSE(logOut("/nonexistent/logout", {}));
  EXPECT_FALSE(logOut("", {}));
}

}  // namespace
}  // namespace platform::qt
