#pragma once

#include <string>

#include "core/message.h"
#include "files/file_error.h"

// The words of the message line about pictures, in one place.
namespace texcube {

// A file that could not be used, worded as the start-up message box words it.
Message CouldNotOpenLine(const FileError& error);

// After a step that skipped broken files: the last one's reason, and how
// many more there were.
Message SkippedLine(const FileError& last, int skipped);

// A step that found no picture it could show in folder; last is the last
// failure, if there was one.
Message NoOtherPictureLine(const std::string& folder, const FileError* last);

// A failure about a file as such: "FILE: reason".
Message FileErrorLine(const FileError& error);

}  // namespace texcube
