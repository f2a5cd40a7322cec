// lume.conf: read, changed and written again without losing what this version does not know.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/user_settings.h"

namespace lume::platform {
namespace {

// Set rewrites a known key's value on its own line and appends new keys at the end as "key =
// value". Every other line, including comments, bad lines and spacing, comes back unchanged from
// Text.
TEST(UserSettingsTest, KeepsUnknownKeysCommentsAndBadLinesWhenAKeyChanges) {
  const std::string text =
      "# lume settings\n"
      "theme = dark\n"
      "scale = 2\n"
      "this line has no equals sign\n"
      " = 3\n"
      "  volume.boost=on  \n";
  std::vector<std::string> warnings;
  UserSettings settings = UserSettings::Parse(text, "lume.conf", warnings);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "lume.conf:4: not a 'key = value' line, ignored");
  EXPECT_EQ(warnings[1], "lume.conf:5: not a 'key = value' line, ignored");
  EXPECT_EQ(settings.Get("scale"), "2");
  EXPECT_EQ(settings.Get("volume.boost"), "on");
  EXPECT_FALSE(settings.Get("missing"));

  settings.Set("scale", "fit");
  settings.Set("added", "yes");
  EXPECT_EQ(settings.Text(),
            "# lume settings\n"
            "theme = dark\n"
            "scale = fit\n"
            "this line has no equals sign\n"
            " = 3\n"
            "  volume.boost=on  \n"
            "added = yes\n");
}

TEST(UserSettingsTest, TheLastOfARepeatedKeyCounts) {
  std::vector<std::string> warnings;
  // The input has no final newline. Set changes only the last occurrence, and Text ends every line
  // with a newline.
  UserSettings settings = UserSettings::Parse("scale = 2\nscale = 3", "f", warnings);
  EXPECT_EQ(settings.Get("scale"), "3");
  settings.Set("scale", "4");
  EXPECT_EQ(settings.Text(), "scale = 2\nscale = 4\n");
}

TEST(UserSettingsTest, RoundTripsThroughTheFileInTheConfigFolder) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "user_settings_test";
  std::filesystem::remove_all(folder);
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = previous ? previous : "";
  // The path is read while XDG_CONFIG_HOME points at the test folder, and the old value is put
  // back at once.
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  const std::string path = UserSettingsPath();
  if (previous) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(path, (folder / "lume" / "lume.conf").string());

  std::vector<std::string> warnings;
  UserSettings settings = LoadUserSettings(path, warnings);
  EXPECT_FALSE(settings.Get("scale"));
  settings.Set("scale", "3");
  ASSERT_TRUE(SaveUserSettings(path, settings));
  // Saving leaves no ".tmp" file beside the settings.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  EXPECT_EQ(LoadUserSettings(path, warnings).Get("scale"), "3");
  EXPECT_TRUE(warnings.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lume::platform
