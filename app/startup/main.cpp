#include <cstdio>
#include <string>
#include <vector>

#include "app/startup/command_line.h"
#include "app/startup/deferred_input_method.h"
#include "app/startup/display_loss.h"
#include "app/startup/form_load.h"
#include "app/window/main_window.h"
#include "app/window/window_icon.h"
#include "core/viewer_state.h"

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
  static texcube::ViewerState state;
  texcube::MainWindow frmMain(state);
  return texcube::Form_Load(frmMain, state, line.image);
}
