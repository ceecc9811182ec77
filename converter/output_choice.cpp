#include "converter/output_choice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "files/name_suffix.h"

namespace texcube {
namespace {

// What name leads to, symbolic links followed.
std::optional<struct stat> StatOf(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return std::nullopt;
  return info;
}

// What OUTPUT leads to; "-" is standard output as the caller handed it over.
std::optional<struct stat> StatOfOutput(const std::string& output) {
  if (output != "-") return StatOf(output);
  struct stat info {};
  if (::fstat(STDOUT_FILENO, &info) != 0) return std::nullopt;
  return info;
}

bool SameFile(const std::optional<struct stat>& a, const std::optional<struct stat>& b) {
  return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

// The form a file OUTPUT's name asks for; nothing for a name that asks for
// none: a QVX under any other name is a file texcube refuses, and a .bmp
// name would get bytes no picture program reads.
std::optional<OutputForm> FormByName(const std::string& name) {
  if (EndsWithIgnoringCase(name, ".png")) return OutputForm::kPng;
  if (EndsWithIgnoringCase(name, ".qvx")) return OutputForm::kQvx;
  return std::nullopt;
}

// The outputs the converter writes, for the line that refuses another.
constexpr const char* kWrites =
    " (OUTPUT is a .png or .qvx name, -, a FIFO or a character device)";
constexpr const char* kRawWrites =
    " (with --raw, OUTPUT is a file, -, a FIFO or a character device)";

[[noreturn]] void Refuse(const std::string& output, const std::string& why, bool raw) {
  throw OutputRefused(output, why + (raw ? kRawWrites : kWrites));
}

}  // namespace

OutputChoice ChooseOutput(const std::string& input, const std::string& output, bool raw) {
  const std::optional<struct stat> found = StatOfOutput(output);
  const std::optional<mode_t> mode = found ? std::optional<mode_t>(found->st_mode) : std::nullopt;
  const OutputKind kind = KindOfOutput(output, mode);
  if (kind == OutputKind::kRefused) Refuse(output, "is " + FileTypeName(*mode), raw);
  std::optional<OutputForm> form = OutputForm::kRaw;
  if (!raw) form = kind == OutputKind::kFile ? FormByName(output) : OutputForm::kPng;
  if (!form) Refuse(output, "is neither a .png nor a .qvx name", raw);
  if (SameFile(found, StatOf(input))) Refuse(output, "is INPUT itself", raw);
  return {kind, *form};
}

}  // namespace texcube
