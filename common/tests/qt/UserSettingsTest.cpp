/*
 * Checks the path userSettingsFile builds from an application's title and the XDG_CONFIG_HOME and
 * HOME variables. The paths are compared as strings, and no test here opens a file.
 */
#include <gtest/gtest.h>

#include "RecordingServices.h"
#include "common/qt/UserSettings.h"

namespace pc {
namespace {

using testing::ScopedEnv;

TEST(UserSettings, FileIsUnderTheConfigFolderInTheApplicationsOwnFolder) {
  const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
  EXPECT_EQ(userSettingsFile("Pension Loss Calculator"),
            "/tmp/cfg/Pension Loss Calculator/settings.ini");
}

TEST(UserSettings, WithoutAnAbsoluteConfigFolderTheHomeConfigIsUsed) {
  const ScopedEnv home("HOME", "/home/claims");
  // No value, an empty one and a relative one all lead to .config under HOME.
  for (const std::optional<std::string>& config :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("relative/cfg")}) {
    const ScopedEnv setting("XDG_CONFIG_HOME", config);
    EXPECT_EQ(userSettingsFile("QVRPenDR"), "/home/claims/.config/QVRPenDR/settings.ini");
  }
}

// Slashes become underscores, so the title stays one folder name. A bare .. gets an underscore in
// front, and an empty title becomes a single underscore.
TEST(UserSettings, ATitleCannotLeaveTheConfigFolder) {
  const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
  EXPECT_EQ(userSettingsFile("../../etc"), "/tmp/cfg/.._.._etc/settings.ini");
  EXPECT_EQ(userSettingsFile(".."), "/tmp/cfg/_../settings.ini");
  EXPECT_EQ(userSettingsFile(""), "/tmp/cfg/_/settings.ini");
}

}  // namespace
}  // namespace pc
