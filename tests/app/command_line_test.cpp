/*
 * Checks command-line parsing and the lookup of names in a GL extension list, calling the
 * functions directly with literals. One table pairs argument lists with the whole result expected
 * of ParseCommandLine. Separate tests look into the error, help and version texts, mostly by
 * substring so that the surrounding wording can change.
 */
#include "app/startup/command_line.h"

#include <gtest/gtest.h>

#include "app/frame/gl_extensions.h"

namespace texcube::test {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, EachFormOfTheCommandLine) {
  // The program name is not among the arguments, so an empty list means a run without a file. With
  // cube set, one file or six are accepted; none or two give a usage error.
  const struct {
    std::vector<std::string> args;
    Action action;
    // Stays empty unless the action is Run: "x.bmp" followed by "--help" drops the file.
    std::vector<std::string> files;
    // A valid --layout= sets this too, without --cube.
    bool cube = false;
    std::string layout;
  } cases[] = {
      {{}, Action::Run, {}, false, ""},
      {{"samples/texcube.bmp"}, Action::Run, {"samples/texcube.bmp"}, false, ""},
      {{"--help"}, Action::Help, {}, false, ""},
      {{"--version"}, Action::Version, {}, false, ""},
      {{"x.bmp", "--help"}, Action::Help, {}, false, ""},
      {{"--", "-odd name.bmp"}, Action::Run, {"-odd name.bmp"}, false, ""},
      {{"--", "--help"}, Action::Run, {"--help"}, false, ""},
      {{"-"}, Action::Run, {"-"}, false, ""},
      {{"--verbose"}, Action::UsageError, {}, false, ""},
      {{"-h"}, Action::UsageError, {}, false, ""},
      {{"a.bmp", "b.bmp"}, Action::UsageError, {}, false, ""},
      {{""}, Action::UsageError, {}, false, ""},
      {{"-display", ":0"}, Action::UsageError, {}, false, ""},
      {{"--cube", "cross.png"}, Action::Run, {"cross.png"}, true, ""},
      {{"--cube", "1", "2", "3", "4", "5", "6"}, Action::Run, {"1", "2", "3", "4", "5", "6"}, true, ""},
      {{"--layout=vstrip", "s.png"}, Action::Run, {"s.png"}, true, "vstrip"},
      {{"--cube", "a.png", "b.png"}, Action::UsageError, {}, false, ""},
      {{"--cube"}, Action::UsageError, {}, false, ""},
      {{"--layout=diamond", "s.png"}, Action::UsageError, {}, false, ""},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    std::string shown;
    // The quotes keep an empty argument visible in a failure message, as ''.
    for (const auto& a : c.args) shown += "'" + a + "' ";
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.files, c.files) << shown;
    EXPECT_EQ(line.cube, c.cube) << shown;
    EXPECT_EQ(line.layout, c.layout) << shown;
    EXPECT_EQ(line.error.empty(), c.action != Action::UsageError) << shown;
  }
}

TEST(CommandLineTest, UsageErrorNamesTheOffendingArgument) {
  EXPECT_NE(ParseCommandLine({"--fullscreen"}).error.find("--fullscreen"), std::string::npos);
}

TEST(CommandLineTest, HelpListsBothOptionsAndVersionNamesTheProgram) {
  EXPECT_NE(HelpText().find("--help"), std::string::npos);
  EXPECT_NE(HelpText().find("--version"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(VersionText().rfind("texcube ", 0), 0u);
}

// The list comes from the format table, in its order.
TEST(CommandLineTest, HelpNamesEveryFormat) {
  // The line breaks are part of the match, so a new format or different wrapping means updating
  // this string.
  EXPECT_NE(HelpText().find("\nIMAGE is a BMP, PNG, JPEG, WebP, GIF, TIFF, TGA, DDS, KTX, Radiance HDR,\n"
                            "OpenEXR or QVX texture file. Without IMAGE"),
            std::string::npos);
}

TEST(SwapIntervalTest, ExtensionNamesMatchWholeWordsOnly) {
  const char* list = "GLX_ARB_multisample GLX_EXT_swap_control_tear GLX_MESA_swap_control";
  // The list holds this name only as the beginning of GLX_EXT_swap_control_tear, which a plain
  // substring search would accept.
  EXPECT_FALSE(HasExtension(list, "GLX_EXT_swap_control"));
  EXPECT_TRUE(HasExtension(list, "GLX_MESA_swap_control"));
  EXPECT_TRUE(HasExtension(list, "GLX_ARB_multisample"));
  EXPECT_TRUE(HasExtension("GLX_EXT_swap_control", "GLX_EXT_swap_control"));
  EXPECT_FALSE(HasExtension("XGLX_EXT_swap_control", "GLX_EXT_swap_control"));
  EXPECT_FALSE(HasExtension(nullptr, "GLX_EXT_swap_control"));
  EXPECT_FALSE(HasExtension("", "GLX_EXT_swap_control"));
}

}  // namespace
}  // namespace texcube::test
