#pragma once

#include "app/frame/cube_scene.h"
#include "app/frame/swap_target.h"
#include "core/viewer_state.h"

namespace texcube {

// The display list that holds the whole frame: the clear and the cube.
constexpr unsigned kCubeList = 1;

// Draws and presents one frame with the current context: rebuilds the model
// transform when MatrixDirty, compiles the cube into list 1 on first use (and
// after ListBuilt was cleared), each face binding its texture object, and
// replays it afterwards, then swaps. Expects the model-view stack the scene
// set-up leaves (the base translation at the bottom) and allocates nothing.
void Form_Paint(ViewerState& s, const CubeScene& scene, SwapTarget& target);

}  // namespace texcube
