#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "base/ini_file.h"
#include "platform/qt/session_logout.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform::qt {
namespace {

base::IniFile settingsWith(const std::string& text) {
  base::IniFile ini;
  ini.parse(text);
  return ini;
}

TEST(SessionLogout, TheConfiguredCommandComesFirst) {
  const auto command = logoutCommand(settingsWith("[Session]\nLogout=my-logout --now \"two words\"\n"),
                                     {"GNOME", "Openbox"});
  EXPECT_EQ(command, (QStringList{"my-logout", "--now", "two words"}));
}

TEST(SessionLogout, DefaultsApplyOnlyWhenTheirSessionRunsAndTheirProgramExists) {
  const base::IniFile none;
  EXPECT_EQ(logoutCommand(none, {"", ""}), std::nullopt);
  EXPECT_EQ(logoutCommand(none, {"", "Openbox"}), (QStringList{"openbox", "--exit"}));
  // gnome-session-quit is not installed here: the next that applies wins.
  EXPECT_EQ(logoutCommand(none, {"ubuntu:GNOME", "Openbox"}), (QStringList{"openbox", "--exit"}));
  EXPECT_EQ(logoutCommand(none, {"ubuntu:GNOME", "Mutter"}), std::nullopt);
}

TEST(SessionLogout, LogOutRunsTheCommandWithoutAShell) {
  tavix_test::testApp();
  QTemporaryDir dir;
  const QString marker = dir.filePath("logged out; echo no shell");
  const base::IniFile ini = settingsWith("[Session]\nLogout=touch \"" + marker.toStdString() + "\"\n");
  EXPECT_TRUE(logOut(ini, {}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
  EXPECT_FALSE(logOut(settingsWith("[Session]\nLogout=/nonexistent/logout\n"), {}));
  EXPECT_FALSE(logOut(base::IniFile(), {}));
}

}  // namespace
}  // namespace platform::qt
