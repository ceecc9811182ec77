#pragma once

#include <string>
#include <vector>

namespace texcube::testing {

// The files of the test set of pictures other programs write: which
// program writes each, from which source picture, with which options, and
// what the texture must then be.
enum class Program { kImageMagick, kPil };

struct Case {
  const char* file;  // its extension names the format to the writer
  Program by;
  const char* source;  // which of pil_write.py's pictures it starts from
  // convert's options between the source and the file ("{source}" for the
  // source's path again), or PIL's save options
  std::vector<std::string> options;
  bool alpha;         // the texture carries alpha: four channels
  int tolerance = 0;  // the most a channel may differ by: JPEG's decoders may part
  int mip_levels = 0;  // DDS: the levels the file stores; 0 where there are none to count
};

inline const Program IM = Program::kImageMagick;
inline const Program PIL = Program::kPil;

const std::vector<Case>& OtherProgramsCases();

}  // namespace texcube::testing
