#pragma once

#include <string>
#include <vector>

namespace texcube {

enum class StepDirection { Next, Previous };

// The pictures to try, in order, for a step from the file named current to
// the next or previous picture of its folder. names are the folder's file
// names; only those with a picture extension count, in natural order. The
// list starts beside current and wraps around, so every other picture comes
// once; current itself is left out. When current is no longer there (renamed
// or deleted), the step starts from where its name would sort.
std::vector<std::string> StepCandidates(std::vector<std::string> names, const std::string& current,
                                        StepDirection direction);

}  // namespace texcube
