#include "app/frame/form_resize.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/frame/frame_renderer.h"
#include "app/frame/viewport.h"

namespace texcube {

void Form_Resize(ViewerState& s, const FaceTextures& textures, SwapTarget& target,
                 float client_width, float client_height) {
  SetViewport(client_width, client_height);
  if (client_width != 0.0f && client_height != 0.0f) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40, static_cast<double>(client_width) / static_cast<double>(client_height), 1,
                   40);
    // On the projection matrix: the model-view stack keeps only the base
    // translation and the cube's own transform.
    gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
    glMatrixMode(GL_MODELVIEW);
  }
  Form_Paint(s, textures, target);
}

}  // namespace texcube
