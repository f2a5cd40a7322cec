// The configuration files: partial reads, defaults, and the volumes they give.
#include <gtest/gtest.h>

#include "save/config_file.h"

namespace lume::save {
namespace {

TEST(ConfigFileTest, ShortFilesFillTheLeadingValuesOnly) {
  ConfigTable table{};
  table.fill(5);
  ConfigTable written{};
  written[0] = 3;
  written[1] = -2;
  written[33] = 1;
  std::vector<uint8_t> bytes = WriteConfigTable(written);
  ASSERT_EQ(bytes.size(), 136u);
  EXPECT_EQ(bytes[4], 0xFE);
  EXPECT_EQ(bytes[7], 0xFF);

  std::vector<uint8_t> shortFile(bytes.begin(), bytes.begin() + 6);  // one value and a half
  ReadConfigTable(shortFile, table);
  EXPECT_EQ(table[0], 3);
  EXPECT_EQ(table[1], 5) << "a value cut short is not read";

  bytes.resize(200, 0xAA);  // a longer file is read as far as the table goes
  ReadConfigTable(bytes, table);
  EXPECT_EQ(table, written);
}

}  // namespace
}  // namespace lume::save
