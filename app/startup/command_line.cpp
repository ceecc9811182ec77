#include "app/startup/command_line.h"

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

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool options_done = false;
  bool have_image = false;
  for (const std::string& arg : args) {
    if (!options_done && arg == "--help") return Only(CommandLine::Action::Help);
    if (!options_done && arg == "--version") return Only(CommandLine::Action::Version);
    if (!options_done && arg == "--") {
      options_done = true;
      continue;
    }
    if (!options_done && arg.size() > 1 && arg[0] == '-') return Fail("unknown option '" + arg + "'");
    if (arg.empty()) return Fail("empty file name");
    if (have_image) return Fail("more than one file given");
    line.image = arg;
    have_image = true;
  }
  return line;
}

std::string UsageText() {
  return "Usage: texcube [IMAGE]\n"
         "       texcube --help | --version\n";
}

std::string HelpText() {
  return "Usage: texcube [IMAGE]\n"
         "Show a picture as the texture of a cube that you turn with the mouse.\n"
         "\n"
         "IMAGE is a " + AllFormatNames() + " texture file. Without IMAGE, or when\n"
         "IMAGE cannot be opened, a file dialog asks for one; cancelling it ends the\n"
         "program.\n"
         "\n"
         "Drag with the left button to turn the cube; let go while moving and it keeps\n"
         "spinning until the next press. Hold Shift alone and drag up or down to make\n"
         "it larger or smaller. Close the window to quit. While the cube is shown, F1\n"
         "lists the keys (another picture, the folder's next one, reset, fullscreen,\n"
         "screenshot).\n"
         "\n"
         "Options:\n"
         "  --help     display this help and exit\n"
         "  --version  output version information and exit\n";
}

std::string VersionText() { return std::string("texcube ") + TEXCUBE_VERSION + "\n"; }

}  // namespace texcube
