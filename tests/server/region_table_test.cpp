/*
 * Checks the table that maps region codes to endpoints, both the built-in one and those parsed
 * from text. An entry without an endpoint gets an empty one, which marks a region served by this
 * server. Parse gives either a table or nothing plus an error naming the line at fault.
 */
#include "server/region_table.h"

#include <gtest/gtest.h>

namespace game::server {
namespace {

TEST(RegionTable, DefaultServesTheFourteenRegionsHere) {
  RegionTable table = RegionTable::Default();
  ASSERT_EQ(table.entries().size(), 14u);
  EXPECT_EQ(table.defaultCode(), "eu");
  for (const char* code : {"eu", "asia", "us", "usw", "ru", "rue", "jp", "tr", "za", "cae", "kr", "sa", "in", "au"}) {
    ASSERT_TRUE(table.Find(code)) << code;
    EXPECT_EQ(table.Find(code)->endpoint, "") << code;
  }
  EXPECT_FALSE(table.Find("xx"));
}

TEST(RegionTable, ParsesALocalAndARemoteRegion) {
  std::string error;
  // The five lines give three entries: the comment and the blank line are skipped, and the
  // carriage return does not end up in the endpoint. eu is the default although asia comes first.
  auto table = RegionTable::Parse("# regions\nasia 127.0.0.1:5056\r\n\neu\njp\n", error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->defaultCode(), "eu");
  EXPECT_EQ(table->Find("asia")->endpoint, "127.0.0.1:5056");
  EXPECT_EQ(table->Find("jp")->endpoint, "");
  EXPECT_EQ(table->entries().size(), 3u);
}

TEST(RegionTable, RefusesMalformedTables) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A table with only a remote region gets the same error as an empty one, since neither leaves a
  // region to serve here. A repeated code is reported on its second line, and 99999 is beyond the
  // highest port, 65535.
  for (const Case& c : {
           Case{"", "no region is served by this server"},
           Case{"asia 127.0.0.1:5056\n", "no region is served by this server"},
           Case{"eu\nEU\n", "line 2: a region code is 1 to 16 of a-z, 0-9 and '-'"},
           Case{"eu\neu\n", "line 2: region eu listed twice"},
           Case{"eu\nasia 127.0.0.1\n", "line 2: the endpoint is not host:port"},
           Case{"eu\nasia host:99999\n", "line 2: the endpoint is not host:port"},
           Case{"eu\nasia a b:1\n", "line 2: the endpoint is not host:port"},
           Case{" eu\n", "line 1: a region code is 1 to 16 of a-z, 0-9 and '-'"},
       }) {
    std::string error;
    EXPECT_FALSE(RegionTable::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace game::server
