#pragma once

#include <string>
#include <vector>

namespace texcube {

struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  // Run: the picture to open without the dialog, empty for the dialog.
  std::string image;
  // UsageError: what was wrong, in a few words.
  std::string error;
};

// texcube [IMAGE], texcube --help, texcube --version. "--" ends the options,
// so a file whose name starts with "-" can still be given. Anything else is
// a usage error. args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text (for stdout) and the usage lines for a usage error (stderr).
std::string HelpText();
std::string UsageText();
std::string VersionText();

}  // namespace texcube
