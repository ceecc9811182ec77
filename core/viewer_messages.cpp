/*
 * Words the message line's texts about files, keeping the name apart from the words around it and
 * from the reason.
 */
#include "core/viewer_messages.h"

#include "files/folder_listing.h"

namespace texcube {

Message CouldNotOpenLine(const FileError& error) {
  return {"Could not open \"", error.file(), "\"", error.reason()};
}

Message SkippedLine(const FileError& last, int skipped) {
  std::string reason = last.reason();
  // skipped counts the named file too: 3 skipped reads "(and 2 more)", 1 adds nothing.
  if (skipped > 1) reason += " (and " + std::to_string(skipped - 1) + " more)";
  return {"Skipped \"", NameOf(last.file()), "\"", reason};
}

Message NoOtherPictureLine(const std::string& folder, const FileError* last) {
  const std::string line = "No other picture in \"" + folder + "\"";
  if (last == nullptr) return {"No other picture in \"", folder, "\""};
  // The name here is the failed file's, so the folder moves into the words before it.
  Message message = CouldNotOpenLine(*last);
  message.before = line + " could be opened; the last: " + message.before;
  return message;
}

Message FileErrorLine(const FileError& error) { return {"", error.file(), "", error.reason()}; }

}  // namespace texcube
