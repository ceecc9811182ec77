/*
 * Reads glGetError until it is clear, since one call resets one flag.
 */
#include "app/frame/gl_errors.h"

#include <GL/gl.h>

namespace texcube {

void DiscardGlErrors() {
  while (glGetError() != GL_NO_ERROR) {
  }
}

}  // namespace texcube
