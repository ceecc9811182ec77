#pragma once

#include <string>

#include "files/file_error.h"
#include "writing/output_kind.h"

namespace texcube {

// What the converter writes to OUTPUT.
enum class OutputForm { kPng, kQvx, kRaw };

struct OutputChoice {
  OutputKind kind;
  OutputForm form;
};

// An OUTPUT the converter does not write: a usage error, found before INPUT
// is read. The reason ends with the outputs it does write.
class OutputRefused : public FileError {
 public:
  using FileError::FileError;
};

// How and in what form OUTPUT is written: a file by its name (.png, .qvx, in
// any case), standard output, a FIFO and a character device as a PNG, and
// with raw the pixel bytes to any of them. Throws OutputRefused for anything
// else and for OUTPUT that is INPUT itself (the same device and inode).
OutputChoice ChooseOutput(const std::string& input, const std::string& output, bool raw);

}  // namespace texcube
