#pragma once

#include "app/frame/cube_scene.h"
#include "app/frame/swap_target.h"
#include "core/viewer_state.h"

namespace texcube {

// The resize handler's GL part: viewport for the new client size, the 40
// degree perspective with the eye at z = 5 on the projection matrix (inside
// the cube, its own field of view), then a frame. A zero width or height has
// no aspect ratio: the projection stays as it was and only the viewport
// follows.
void Form_Resize(ViewerState& s, CubeScene& scene, SwapTarget& target, float client_width,
                 float client_height);

}  // namespace texcube
