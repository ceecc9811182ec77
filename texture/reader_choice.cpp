#include "texture/reader_choice.h"

namespace texcube {

TextureReader ChooseReader(const std::string& path) {
  if (path.size() < 3) return TextureReader::Picture;
  std::string tail = path.substr(path.size() - 3);
  // ASCII only: a byte of a multi-byte UTF-8 character is never a letter here.
  for (char& c : tail) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return tail == "QVX" ? TextureReader::Qvx : TextureReader::Picture;
}

}  // namespace texcube
