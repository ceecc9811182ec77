#pragma once

namespace texcube {

// FLTK 1.3 runs GTK's chooser in GTK's own loop and reads nothing of FLTK's
// X connection meanwhile: no FLTK event, timeout or handler runs until the
// dialog closes. While a timer lives, GTK's loop calls tick(data) on its
// first pass (GTK is set up by then, the dialog not yet on screen) and then
// every 50 ms. Without GLib in the process (FLTK's own
// chooser, whose loop is FLTK's) it does nothing.
class GtkLoopTimer {
 public:
  GtkLoopTimer(void (*tick)(void*), void* data);
  ~GtkLoopTimer();
  GtkLoopTimer(const GtkLoopTimer&) = delete;
  GtkLoopTimer& operator=(const GtkLoopTimer&) = delete;

 private:
  static int Fire(void* timer);
  static int FireOnce(void* timer);

  void (*tick_)(void*);
  void* data_;
  void* glib_ = nullptr;
  unsigned int source_ = 0;
  unsigned int first_ = 0;
};

}  // namespace texcube
