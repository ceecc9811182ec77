/*
 * Sets viewport and projection before painting, so the frame it presents already fits the new
 * size.
 */
#include "app/frame/form_resize.h"

#include "app/frame/frame_renderer.h"
#include "app/frame/viewport.h"

namespace texcube {

void Form_Resize(ViewerState& s, CubeScene& scene, SwapTarget& target, float client_width,
                 float client_height) {
  SetViewport(client_width, client_height);
  // A 0 x 300 client area leaves the flag as it was.
  if (client_width != 0.0f && client_height != 0.0f) scene.resized = true;
  SetProjection(scene, client_width, client_height);
  Form_Paint(s, scene, target);
}

}  // namespace texcube
