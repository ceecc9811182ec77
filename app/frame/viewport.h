#pragma once

namespace texcube {

// glViewport(0, 0, width, height) with the client size rounded to whole
// pixels (ties to even).
void SetViewport(float width, float height);

}  // namespace texcube
