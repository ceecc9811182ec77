#pragma once

#include <string>
#include <vector>

namespace texcube {

struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  // Run: the pictures to open without the dialog, none for the dialog: one,
  // or with --cube one (a cube map in a layout, or one face of a named set)
  // or six (+X, -X, +Y, -Y, +Z, -Z).
  std::vector<std::string> files;
  bool cube = false;
  // --layout=NAME: the layout forced on a cube map's one picture.
  std::string layout;
  // UsageError: what was wrong, in a few words.
  std::string error;
};

// texcube [IMAGE], texcube --cube [--layout=LAYOUT] IMAGE | PX NX PY NY PZ
// NZ, texcube --help, texcube --version. --layout implies --cube. "--" ends
// the options, so a file whose name starts with "-" can still be given.
// Anything else is a usage error. args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text (for stdout) and the usage lines for a usage error (stderr).
std::string HelpText();
std::string UsageText();
std::string VersionText();

}  // namespace texcube
