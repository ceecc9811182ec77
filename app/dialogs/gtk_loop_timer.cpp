#include "app/dialogs/gtk_loop_timer.h"

#include <dlfcn.h>

namespace texcube {
namespace {

// GLib's own signatures: FLTK loads GTK, and GLib with it, at run time, so
// texcube links neither and looks GLib up only once FLTK has loaded it.
using SourceFunc = int (*)(void*);
using TimeoutAdd = unsigned int (*)(unsigned int, SourceFunc, void*);
using IdleAddFull = unsigned int (*)(int, SourceFunc, void*, void (*)(void*));
using SourceRemove = int (*)(unsigned int);

constexpr unsigned int kTickMs = 50;
constexpr int kBeforeEvents = -100;  // G_PRIORITY_HIGH

}  // namespace

GtkLoopTimer::GtkLoopTimer(void (*tick)(void*), void* data) : tick_(tick), data_(data) {
  glib_ = ::dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (glib_ == nullptr) return;
  const auto add = reinterpret_cast<TimeoutAdd>(::dlsym(glib_, "g_timeout_add"));
  const auto idle = reinterpret_cast<IdleAddFull>(::dlsym(glib_, "g_idle_add_full"));
  if (add != nullptr) source_ = add(kTickMs, Fire, this);
  // Before GTK's own events, so that the first tick comes on the loop's
  // first pass, while the dialog is still being mapped.
  if (idle != nullptr) first_ = idle(kBeforeEvents, FireOnce, this, nullptr);
}

GtkLoopTimer::~GtkLoopTimer() {
  if (glib_ == nullptr) return;
  const auto remove = reinterpret_cast<SourceRemove>(::dlsym(glib_, "g_source_remove"));
  if (remove != nullptr && source_ != 0) remove(source_);
  if (remove != nullptr && first_ != 0) remove(first_);
  ::dlclose(glib_);
}

int GtkLoopTimer::Fire(void* timer) {
  const auto* self = static_cast<GtkLoopTimer*>(timer);
  self->tick_(self->data_);
  return 1;  // keep the timer
}

int GtkLoopTimer::FireOnce(void* timer) {
  auto* self = static_cast<GtkLoopTimer*>(timer);
  self->first_ = 0;
  self->tick_(self->data_);
  return 0;  // removes the idle source
}

}  // namespace texcube
