#pragma once

#include <string>
#include <string_view>

namespace texcube {

// Whether name ends in suffix, letters compared without regard to ASCII case
// ("X.PNG" ends in ".png"). ASCII only: a byte of a multi-byte UTF-8
// character never matches a letter of another case. The one suffix test of
// the program: the folder's picture list, the QVX choice, the converter's
// output names.
bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix);

}  // namespace texcube
