#include "app/frame/viewport.h"

#include <GL/gl.h>

#include <cmath>

namespace texcube {

void SetViewport(float width, float height) {
  // nearbyint follows the current rounding mode, which nothing here changes
  // from round-to-nearest-even.
  glViewport(0, 0, static_cast<GLsizei>(std::nearbyint(width)),
             static_cast<GLsizei>(std::nearbyint(height)));
}

}  // namespace texcube
