/*
 * Prints one line on standard error naming the file whose float values were tone-mapped.
 */
#include "converter/hdr_notice.h"

#include <cstdio>

namespace texcube {

void NoticeHdrWritten(const std::string& input) {
  std::fprintf(stderr, "texcube-convert: %s holds HDR values; written tone-mapped at exposure 0\n",
               input.c_str());
}

}  // namespace texcube
