#pragma once

#include <cstddef>
#include <string>

namespace texcube {

// UTF-8 text as a Latin-1 font can show it: FLTK 1.3 draws GL text in
// Latin-1, so a character past U+00FF would come out as nothing. Such
// characters become "\uXXXX" (or "\UXXXXXXXX"), bytes that are no UTF-8
// "\xNN"; everything else stays as it is.
std::string ShownInLatin1(const std::string& utf8);

// How many UTF-8 characters text holds.
std::size_t CharacterCount(const std::string& text);

}  // namespace texcube
