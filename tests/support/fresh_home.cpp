/*
 * Builds the folders of a throwaway home and the environment entries that point a program at them.
 * The constructor and Environment share the same subfolder constants, so each XDG variable names a
 * folder that exists.
 */
#include "tests/support/fresh_home.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace texcube::testing {
namespace {

constexpr const char* kConfig = "/.config";
constexpr const char* kData = "/.local/share";
constexpr const char* kCache = "/.cache";

}  // namespace

FreshHome::FreshHome() {
  // create_directories also makes the parents, such as .local above share.
  for (const char* sub : {kConfig, kData, kCache}) std::filesystem::create_directories(path() + sub);
}

std::vector<std::string> FreshHome::Environment() const {
  return {"HOME=" + path(), "XDG_CONFIG_HOME=" + path() + kConfig,
          "XDG_DATA_HOME=" + path() + kData, "XDG_CACHE_HOME=" + path() + kCache};
}

void FreshHome::UseFltkOwnChooser() const {
  // FLTK 1.3 reads $HOME/.fltk, whatever XDG_CONFIG_HOME says.
  const std::string folder = path() + "/.fltk/fltk.org";
  std::filesystem::create_directories(folder);
  std::ofstream prefs(folder + "/fltk.prefs");
  prefs << "; FLTK preferences file format 1.0\n; vendor: fltk.org\n; application: fltk\n\n"
           "[.]\n\n\n[./options]\n\nFNFCUsesGTK:0\n";
  // A file that could not be opened is caught here as well, since its stream is already in a
  // failed state.
  if (!prefs) throw std::runtime_error("cannot write FLTK's preferences in " + folder);
}

}  // namespace texcube::testing
