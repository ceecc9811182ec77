/*
 * Tries the neighbours of the current picture in order until ReplacePicture accepts one,
 * remembering the last failure and how many there were. Those two decide the message: nothing
 * skipped, some skipped before a success, no other picture at all, or none that could be opened.
 */
#include "app/commands/step_picture.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/replace_picture.h"
#include "app/overlay/message_line.h"
#include "program/app_title.h"
#include "app/window/main_window.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

std::string SkippedLine(const TextureError& last, int skipped) {
  std::string line = "Skipped \"" + NameOf(last.file()) + "\": " + last.reason();
  // The named file is one of those counted: after three failures the line names the last and adds
  // "(and 2 more)".
  if (skipped > 1) line += " (and " + std::to_string(skipped - 1) + " more)";
  return line;
}

}  // namespace

void StepPicture(MainWindow& w, StepDirection direction) {
  const std::string current = w.state().TextureFileName;
  const std::string folder = FolderOf(current);
  std::vector<std::string> candidates;
  try {
    candidates = StepCandidates(ListFolder(folder), NameOf(current), direction);
  } catch (const TextureError& error) {
    ShowMessageLine(error.what());
    return;
  }
  int skipped = 0;
  std::optional<TextureError> last;
  for (const std::string& name : candidates) {
    auto error = ReplacePicture(w, SiblingPath(current, name));
    if (!error) {
      // Shown only now because a successful ReplacePicture clears the message line.
      if (last) ShowMessageLine(SkippedLine(*last, skipped));
      return;
    }
    // Each one on stderr; the line over the cube keeps to the last.
    std::fprintf(stderr, "%s: %s\n", kAppTitle, CouldNotOpenLine(*error).c_str());
    // Moved from only after the line for stderr has been built from it.
    last = std::move(error);
    ++skipped;
  }
  if (!last) {
    ShowMessageLine("No other picture in \"" + folder + "\"");
  } else {
    ShowMessageLine("No other picture in \"" + folder + "\" could be opened; the last: " +
                    CouldNotOpenLine(*last));
  }
}

}  // namespace texcube
