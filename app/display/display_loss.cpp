/*
 * Swaps in an Xlib I/O error handler that reports and exits.
 */
#include "app/display/display_loss.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdio>
#include <cstdlib>

#include "program/app_title.h"

namespace texcube {
namespace {

int ReportLostDisplay(Display* display) {
  // The name is held in the Display itself, so no server is needed.
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  std::fprintf(stderr, "%s: lost the connection to X display %s (the X server went away)\n",
               kAppTitle, name != nullptr && *name != '\0' ? name : "(unknown)");
  std::exit(1);
}

}  // namespace

void InstallDisplayLossReport() {
  // Opened first: FLTK sets its own handler on opening, which would replace ours.
  fl_open_display();
  XSetIOErrorHandler(ReportLostDisplay);
}

}  // namespace texcube
