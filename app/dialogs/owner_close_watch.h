#pragma once

#include "app/dialogs/gtk_loop_timer.h"

namespace texcube {

// While a modal dialog runs, FLTK loses a close request for the window under
// it (during GTK's chooser it reads nothing of its connection; FLTK's own
// chooser refuses closes outside the modal window), so closing the main
// window would be forgotten and the file chosen afterwards loaded. While a
// watch lives, such a request is passed on to the dialogs that sit over that
// window, which take it as a cancel, and OwnerClosed() records it.
class OwnerCloseWatch {
 public:
  OwnerCloseWatch();
  ~OwnerCloseWatch();
  OwnerCloseWatch(const OwnerCloseWatch&) = delete;
  OwnerCloseWatch& operator=(const OwnerCloseWatch&) = delete;

  bool OwnerClosed() const { return owner_closed_; }

 private:
  // FLTK's own chooser: FLTK's event loop hands every X event to Handle.
  static int Handle(void* event, void* watch);
  // GTK's chooser: its loop calls Scan, which takes close requests out of
  // FLTK's queue and leaves every other event there.
  static void Scan(void* watch);

  // Marks the close of owner and asks the dialogs over it to close.
  bool PassOn(unsigned long owner);

  bool owner_closed_ = false;
  unsigned long owner_ = 0;
  GtkLoopTimer timer_;
};

}  // namespace texcube
