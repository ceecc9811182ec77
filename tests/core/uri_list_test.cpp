/*
 * Hands whole URI lists to FirstFileInUriList and compares the single path, or the absence of one,
 * that comes back. Lines are tried in order, and one that yields no local path is passed over
 * without ending the search.
 */
#include "core/uri_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace texcube {
namespace {

TEST(UriList, TakesTheFirstLocalFileDecoded) {
  struct Case {
    std::string list;
    std::optional<std::string> path;
  };
  // The %25 case also shows that decoding runs once: a second pass over "/tmp/a%.bmp" would meet a
  // broken escape.
  const Case cases[] = {
      {"file:///home/u/a.png\r\n", "/home/u/a.png"},
      {"file:///home/u/a.png", "/home/u/a.png"},                       // no final line end
      {"file:///tmp/my%20picture%2Ejpg\r\n", "/tmp/my picture.jpg"},
      {"file:///tmp/%C3%A9t%c3%a9.bmp\n", "/tmp/\xc3\xa9t\xc3\xa9.bmp"},  // UTF-8, either case
      {"file://localhost/tmp/a.bmp\r\n", "/tmp/a.bmp"},
      {"FILE:///tmp/a.bmp\r\n", "/tmp/a.bmp"},
      {"file:///tmp/first.bmp\r\nfile:///tmp/second.bmp\r\n", "/tmp/first.bmp"},
      {"# from a file manager\r\nfile:///tmp/a.bmp\r\n", "/tmp/a.bmp"},
      {"http://example.org/a.png\r\nfile:///tmp/b.png\r\n", "/tmp/b.png"},
      {"\r\n\r\nfile:///tmp/a%25.bmp\r\n", "/tmp/a%.bmp"},
      {"/tmp/already decoded.png\n", "/tmp/already decoded.png"},
      {"file://otherhost/tmp/a.bmp\r\n", std::nullopt},
      {"file:tmp/a.bmp\r\n", std::nullopt},
      {"file:///tmp/a%2.bmp\r\n", std::nullopt},                        // broken escape
      {"file:///tmp/a%zz.bmp\r\n", std::nullopt},
      {"file:///tmp/a.bmp%\r\n", std::nullopt},
      {"file:///tmp/a%00.bmp\r\n", std::nullopt},                       // NUL would cut the path
      {"file:///\r\n", std::nullopt},
      {"", std::nullopt},
      {"relative/a.bmp\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstFileInUriList(c.list), c.path) << c.list;
  }
}

TEST(UriList, ABrokenFirstLineGivesWayToTheNext) {
  EXPECT_EQ(FirstFileInUriList("file:///bad%0\r\nfile:///tmp/good.bmp\r\n"), "/tmp/good.bmp");
  // The explicit length keeps the NUL inside the string, where a plain literal would end at it:
  // five characters up to the line feed and nine after make 14. A raw NUL disqualifies a bare path
  // as well as a URI.
  EXPECT_EQ(FirstFileInUriList(std::string("/a\0b\nfile:///c", 14)), "/c");
  EXPECT_EQ(FirstFileInUriList(std::string("file:///a\0b\nfile:///c", 21)), "/c");
}

}  // namespace
}  // namespace texcube
