// texcube's file dialog inside the test process, looked at from within while
// it is shown: the filters each chooser lists and the folder it opens in.
// GTK's chooser is read through GTK's own calls (FLTK has loaded GTK by then);
// FLTK's own through its widgets.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogs/gtk_loop_timer.h"
#include "app/dialogs/native_file_chooser.h"
#include "tests/support/fresh_home.h"
#include "tests/support/temp_dir.h"

namespace texcube {
namespace {

// What a shown dialog offers.
struct DialogView {
  std::vector<std::string> filters;
  int selected_filter = -1;
  std::string folder;
};

// ---- GTK's chooser, through GTK 2's calls ----

struct GList {
  void* data;
  GList* next;
  GList* prev;
};
struct GSList {
  void* data;
  GSList* next;
};

class Gtk {
 public:
  Gtk() : gtk_(::dlopen("libgtk-x11-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD)) {}
  ~Gtk() {
    if (gtk_ != nullptr) ::dlclose(gtk_);
  }
  bool loaded() const { return gtk_ != nullptr; }

  // The mapped "Open Bitmap" window, or null.
  void* Dialog() const {
    void* found = nullptr;
    GList* windows = Call<GList*>("gtk_window_list_toplevels");
    for (GList* w = windows; w != nullptr; w = w->next) {
      const char* title = Call<const char*>("gtk_window_get_title", w->data);
      if (title != nullptr && std::string(title) == "Open Bitmap" &&
          Call<int>("gtk_widget_get_mapped", w->data)) {
        found = w->data;
      }
    }
    Call<void>("g_list_free", windows);
    return found;
  }

  DialogView View(void* dialog) const {
    DialogView view;
    void* current = Call<void*>("gtk_file_chooser_get_filter", dialog);
    GSList* filters = Call<GSList*>("gtk_file_chooser_list_filters", dialog);
    for (GSList* f = filters; f != nullptr; f = f->next) {
      if (f->data == current) view.selected_filter = static_cast<int>(view.filters.size());
      const char* name = Call<const char*>("gtk_file_filter_get_name", f->data);
      view.filters.push_back(name != nullptr ? name : "");
    }
    Call<void>("g_slist_free", filters);
    char* folder = Call<char*>("gtk_file_chooser_get_current_folder", dialog);
    if (folder != nullptr) view.folder = folder;
    Call<void>("g_free", folder);
    return view;
  }

  void Cancel(void* dialog) const { Call<void>("gtk_dialog_response", dialog, -6); }

 private:
  template <typename R, typename... A>
  R Call(const char* name, A... args) const {
    void* symbol = ::dlsym(gtk_, name);
    if (symbol == nullptr) throw std::runtime_error(std::string("GTK lacks ") + name);
    return reinterpret_cast<R (*)(A...)>(symbol)(args...);
  }

  void* gtk_;
};

// ---- FLTK's own chooser, through its widgets ----

void Collect(Fl_Widget* widget, std::vector<Fl_Widget*>& all) {
  all.push_back(widget);
  if (Fl_Group* group = widget->as_group()) {
    for (int i = 0; i < group->children(); ++i) Collect(group->child(i), all);
  }
}

Fl_Window* FltkDialog() {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (w->label() != nullptr && std::string(w->label()) == "Open Bitmap" && w->shown()) return w;
  }
  return nullptr;
}

DialogView FltkView(Fl_Window* dialog) {
  DialogView view;
  std::vector<Fl_Widget*> widgets;
  Collect(dialog, widgets);
  for (Fl_Widget* widget : widgets) {
    if (auto* choice = dynamic_cast<Fl_Choice*>(widget); choice && view.filters.empty()) {
      for (int i = 0; i + 1 < choice->size(); ++i) {
        const char* label = choice->menu()[i].label();
        // The chooser ends the list with "Custom Filter", which asks for a
        // pattern: a command, not a filter.
        if (label != nullptr && std::string(label) != Fl_File_Chooser::custom_filter_label) {
          view.filters.push_back(label);
        }
      }
      view.selected_filter = choice->value();
    }
    if (auto* input = dynamic_cast<Fl_File_Input*>(widget)) view.folder = input->value();
  }
  return view;
}

// ---- the test ----

enum class Chooser { Gtk, FltkOwn };
void PrintTo(Chooser chooser, std::ostream* out) {
  *out << (chooser == Chooser::Gtk ? "GTK's chooser" : "FLTK's own chooser");
}

class FileChooserGuiTest : public ::testing::TestWithParam<Chooser> {
 protected:
  void SetUp() override {
    // FLTK's preferences and GTK's settings live under HOME: a fresh one.
    for (const std::string& entry : home_.Environment()) {
      const auto equals = entry.find('=');
      ::setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    fl_open_display();
    Fl::option(Fl::OPTION_FNFC_USES_GTK, GetParam() == Chooser::Gtk);
    // FLTK loads GTK when it makes its first chooser, which texcube's makes
    // only when shown; the timer that looks at GTK's dialog needs GLib first.
    Fl_Native_File_Chooser loads_gtk;
  }

  // Shows the dialog and reads it once it is up, then cancels it.
  DialogView Look(NativeFileChooser& chooser) {
    looked_ = false;
    GtkLoopTimer gtk_timer(LookFromGtk, this);
    Fl::add_timeout(0.05, LookFromFltk, this);
    const std::string chosen = chooser.Choose();
    Fl::remove_timeout(LookFromFltk, this);
    EXPECT_TRUE(looked_) << "the dialog was never seen";
    EXPECT_EQ(chosen, "") << "cancelled";
    return view_;
  }

  // GTK's timer may fire while FLTK is still mapping the dialog, before it
  // has set the folder or listens for the dialog's answer: the view is taken
  // once the folder is there, and the cancel repeated until the dialog ends.
  static void LookFromGtk(void* test) {
    auto* self = static_cast<FileChooserGuiTest*>(test);
    const Gtk gtk;
    if (!gtk.loaded()) return;
    void* dialog = gtk.Dialog();
    if (dialog == nullptr) return;
    if (!self->looked_) {
      // The folder is set a moment after the window maps.
      DialogView view = gtk.View(dialog);
      if (view.folder.empty()) return;
      self->view_ = view;
      self->looked_ = true;
    }
    gtk.Cancel(dialog);
  }

  static void LookFromFltk(void* test) {
    auto* self = static_cast<FileChooserGuiTest*>(test);
    if (Fl_Window* dialog = FltkDialog()) {
      self->view_ = FltkView(dialog);
      self->looked_ = true;
      dialog->do_callback();  // the chooser's window callback cancels
      return;
    }
    Fl::repeat_timeout(0.05, LookFromFltk, test);
  }

  testing::FreshHome home_;
  bool looked_ = false;
  DialogView view_;
};

INSTANTIATE_TEST_SUITE_P(Choosers, FileChooserGuiTest,
                         ::testing::Values(Chooser::Gtk, Chooser::FltkOwn),
                         [](const auto& info) {
                           return info.param == Chooser::Gtk ? "Gtk" : "FltkOwn";
                         });

TEST_P(FileChooserGuiTest, ListsThreeFiltersEachOnceWithTheFirstSelected) {
  NativeFileChooser chooser;
  const DialogView view = Look(chooser);
  EXPECT_EQ(view.filters, (std::vector<std::string>{"Bitmaps (*.{bmp,rle})",
                                                    "Tavrin OpenGL Texture (*.qvx)",
                                                    "All Files (*)"}));
  EXPECT_EQ(view.selected_filter, 0);
}

// FLTK's own chooser writes a folder with a "/" at its end, GTK's without.
std::string WithoutTrailingSlash(std::string folder) {
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

TEST_P(FileChooserGuiTest, OpensInTheWorkingFolderThenWhereItIsTold) {
  testing::TempDir dir;
  NativeFileChooser chooser;
  const std::string working = std::filesystem::current_path().string();
  EXPECT_EQ(WithoutTrailingSlash(Look(chooser).folder), working);
  chooser.StartIn(dir.path());
  EXPECT_EQ(WithoutTrailingSlash(Look(chooser).folder), dir.path());
}

}  // namespace
}  // namespace texcube
