#pragma once

#include <string>

namespace texcube {

// File names in the order people count: runs of digits compare by their
// value, so "img2" comes before "img10"; letters compare without regard to
// ASCII case. Names equal in that sense ("img2" and "img02", "A" and "a")
// fall back to plain byte order, so the order is total and a sort is stable
// from one run to the next.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace texcube
