// The message line's layout, measured as a font of 6 pixels a character
// would draw it: the reason first, the path shortened in the middle, two
// lines when one is not enough, and the whole line kept for stderr.
#include "core/message_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace texcube {
namespace {

using Lines = std::vector<std::string>;

// Counts characters, not bytes: a UTF-8 continuation byte (10xxxxxx) adds nothing, so "ü", two
// bytes long, measures 6.
int SixPixelsACharacter(const std::string& text) {
  int width = 0;
  for (const unsigned char c : text) width += (c & 0xC0) == 0x80 ? 0 : 6;
  return width;
}

// 65 characters, 390 pixels, so it cannot fit a 317-pixel line even without words around it.
const std::string kLongShot = "/home/someone/projects/renders/output/texcube-20240101-120000.png";

TEST(MessageLayout, ReasonFirstPathShortenedInTheMiddleTwoLinesWhenNeeded) {
  const std::string too_big =
      "the image is 40000 x 1 pixels: its width is over the 32768 pixels a side that texcube accepts";
  // At 317 pixels a line holds 52 characters. "Could not save the screenshot: " takes 31, which
  // leaves 21 for the path: 6 from its start, three dots and 12 from its end. More is kept of the
  // end, where the file name is. When the reason needs both lines, the path is not shown at all.
  struct Case {
    const char* name;
    Message message;
    int width;
    Lines lines;
  } const cases[] = {
      {"one line when it fits",
       {"Could not save the screenshot: ", "/pics/shot.png", "", "No space left on device"}, 600,
       {"No space left on device - Could not save the screenshot: /pics/shot.png"}},
      {"a 325-pixel window keeps the reason whole",
       {"Could not save the screenshot: ", kLongShot, "", "No space left on device"}, 317,
       {"No space left on device", "Could not save the screenshot: /home/...1-120000.png"}},
      {"no reason: the path shortened on one line", {"Screenshot saved to ", kLongShot, ""}, 317,
       {"Screenshot saved to /home/som...-20240101-120000.png"}},
      {"a reason too long for a line goes on over the second",
       {"Could not open \"", "/pics/big.png", "\"", too_big}, 317,
       {"the image is 40000 x 1 pixels: its width is over the",
        "32768 pixels a side that texcube accepts"}},
      {"cuts fall between UTF-8 characters",
       {"Could not open \"", "/home/jürgen/Bilder/Größe/ärger-übermäßig-groß.png", "\"",
        "No such file or directory"},
       240, {"No such file or directory", "Could not open \"/home/j...äßig-groß.png\""}},
      {"a line without a path wraps at a word",
       Message("No other picture in \"/home/someone/projects/renders/output\""), 240,
       {"No other picture in", "\"/home/someone/projects/renders/output\""}},
      {"what fits nowhere is cut at the end", {"Skipped \"", "b.png", "\"", "x"}, 20, {"x", "..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines lines = LayOutMessage(c.message, c.width, SixPixelsACharacter);
    EXPECT_EQ(lines, c.lines);
    // Checks the width by itself, so a wrong expected line in the table is caught too. At 20
    // pixels only three characters fit, just enough for the dots.
    for (const std::string& line : lines) EXPECT_LE(SixPixelsACharacter(line), c.width) << line;
  }
}

// Text() puts the reason last, after a colon, the reverse of the order on screen, and shortens
// nothing. Without a reason there is no colon either.
TEST(MessageLayout, TheTextForStderrIsTheWholeLine) {
  EXPECT_EQ(Message("Could not save the screenshot: ", kLongShot, "", "No space left on device").Text(),
            "Could not save the screenshot: " + kLongShot + ": No space left on device");
  EXPECT_EQ(Message("Could not open \"", "a.png", "\"", "gone").Text(), "Could not open \"a.png\": gone");
  EXPECT_EQ(Message("The drop held no local file").Text(), "The drop held no local file");
}

}  // namespace
}  // namespace texcube
