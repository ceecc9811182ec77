/*
 * Writes two sizes in decimal: 640 and 480 give "640 x 480".
 */
#include "image/size_text.h"

namespace texcube {

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace texcube
