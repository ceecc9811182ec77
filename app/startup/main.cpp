#include <cstdio>
#include <string>
#include <vector>

#include "app/startup/command_line.h"
#include "app/display/deferred_input_method.h"
#include "app/display/display_loss.h"
#include "app/startup/shell.h"
#include "app/window/window_icon.h"

int main(int argc, char** argv) {
  using texcube::CommandLine;
  const CommandLine line = texcube::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(texcube::HelpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(texcube::VersionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::UsageError:
      std::fprintf(stderr, "texcube: %s\n%sTry 'texcube --help' for more information.\n",
                   line.error.c_str(), texcube::UsageText().c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  texcube::OpenDisplayWithoutInputMethod();
  texcube::InstallDisplayLossReport();
  texcube::use_window_icon();
  // On the stack: a fatal error or a lost display ends the program with
  // exit(), which leaves the window to the operating system.
  texcube::Shell shell;
  return shell.Run({line.files, line.cube, line.layout});
}
