#pragma once

#include <string>
#include <vector>

namespace texcube {

enum class StepDirection { Next, Previous };

// Whether a file name is one of the pictures a folder step visits.
using PictureNameTest = bool (*)(const std::string& name);

// The pictures to try, in order, for a step from the file named current to
// the next or previous picture of its folder. names are the folder's file
// names; only those is_picture accepts count, in natural order. The list
// starts beside current and wraps around, so every other picture comes once;
// current itself is left out. When current is no longer there (renamed or
// deleted), the step starts from where its name would sort.
std::vector<std::string> StepCandidates(std::vector<std::string> names, const std::string& current,
                                        StepDirection direction, PictureNameTest is_picture);

}  // namespace texcube
