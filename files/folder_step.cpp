#include "files/folder_step.h"

#include <algorithm>
#include <cstddef>

#include "files/natural_order.h"

namespace texcube {

std::vector<std::string> StepCandidates(std::vector<std::string> names, const std::string& current,
                                        StepDirection direction, PictureNameTest is_picture) {
  names.erase(std::remove_if(names.begin(), names.end(),
                             [&](const std::string& name) {
                               return name == current || !is_picture(name);
                             }),
              names.end());
  std::sort(names.begin(), names.end(), NaturalLess);
  // The first name after current: where the next step starts, and one past
  // where the previous step starts.
  const auto after = std::upper_bound(names.begin(), names.end(), current, NaturalLess);
  std::rotate(names.begin(), after, names.end());
  if (direction == StepDirection::Previous) std::reverse(names.begin(), names.end());
  return names;
}

}  // namespace texcube
