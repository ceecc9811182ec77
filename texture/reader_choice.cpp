#include "texture/reader_choice.h"

#include "files/name_suffix.h"

namespace texcube {

TextureReader ChooseReader(const std::string& path) {
  return EndsWithIgnoringCase(path, "QVX") ? TextureReader::Qvx : TextureReader::Picture;
}

}  // namespace texcube
