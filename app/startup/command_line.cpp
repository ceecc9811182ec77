#include "app/startup/command_line.h"

#include <cstring>

#include "image/cube_layout.h"
#include "program/wrapped_text.h"
#include "texture/format_names.h"

namespace texcube {
namespace {

CommandLine Only(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

CommandLine Fail(std::string error) {
  CommandLine line = Only(CommandLine::Action::UsageError);
  line.error = std::move(error);
  return line;
}

// The options before the files; returns false with line failed on a bad one.
bool TakeOption(const std::string& arg, CommandLine& line) {
  constexpr const char* kLayout = "--layout=";
  if (arg == "--cube") {
    line.cube = true;
    return true;
  }
  if (arg.rfind(kLayout, 0) == 0) {
    line.layout = arg.substr(std::strlen(kLayout));
    line.cube = true;
    if (LayoutFromName(line.layout)) return true;
    line = Fail("unknown layout '" + line.layout + "' (hcross, vcross, hstrip, vstrip or equirect)");
    return false;
  }
  line = Fail("unknown option '" + arg + "'");
  return false;
}

CommandLine CheckFileCount(CommandLine line) {
  const std::size_t n = line.files.size();
  if (!line.cube && n > 1) return Fail("more than one file given");
  if (line.cube && n != 1 && n != 6) {
    return Fail("--cube takes one file (a cube map or one face of a named set) or six");
  }
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool options_done = false;
  for (const std::string& arg : args) {
    if (!options_done && arg == "--help") return Only(CommandLine::Action::Help);
    if (!options_done && arg == "--version") return Only(CommandLine::Action::Version);
    if (!options_done && arg == "--") {
      options_done = true;
      continue;
    }
    if (!options_done && arg.size() > 1 && arg[0] == '-') {
      if (!TakeOption(arg, line)) return line;
      continue;
    }
    if (arg.empty()) return Fail("empty file name");
    line.files.push_back(arg);
  }
  return CheckFileCount(line);
}

std::string UsageText() {
  return "Usage: texcube [IMAGE]\n"
         "       texcube --cube [--layout=LAYOUT] IMAGE | PX NX PY NY PZ NZ\n"
         "       texcube --help | --version\n";
}

std::string HelpText() {
  return "Usage: texcube [IMAGE]\n"
         "       texcube --cube [--layout=LAYOUT] IMAGE | PX NX PY NY PZ NZ\n"
         "Show a picture as the texture of a cube that you turn with the mouse.\n"
         "\n" +
         Wrapped("IMAGE is a " + AllFormatNames() +
                 " texture file. Without IMAGE, or when IMAGE cannot be opened, a file dialog "
                 "asks for one; cancelling it ends the program.") +
         "\n"
         "Drag with the left button to turn the cube; let go while moving and it keeps\n"
         "spinning until the next press. Hold Shift alone and drag up or down to make\n"
         "it larger or smaller. Close the window to quit. While the cube is shown, F1\n"
         "lists the keys (another picture, the folder's next one, reset, fullscreen,\n"
         "screenshot).\n"
         "\n"
         "With --cube the cube shows a cube map: six files in the order +X, -X, +Y,\n"
         "-Y, +Z, -Z; or one picture laid out as a horizontal or vertical cross, a\n"
         "strip or a panorama, known by its shape (4:3, 3:4, 6:1, 1:6, 2:1); or one\n"
         "face of a set named posx/negx..., px/nx..., right/left/top/bottom/front/back\n"
         "or _rt/_lf/_up/_dn/_ft/_bk. C switches between the two ways, I looks at the\n"
         "cube map from inside.\n"
         "\n"
         "Options:\n"
         "  --cube     show the files as a cube map\n"
         "  --layout=LAYOUT  the one picture's layout: hcross, vcross, hstrip, vstrip\n"
         "             or equirect, whatever its shape suggests (implies --cube)\n"
         "  --help     display this help and exit\n"
         "  --version  output version information and exit\n";
}

std::string VersionText() { return std::string("texcube ") + TEXCUBE_VERSION + "\n"; }

}  // namespace texcube
