#pragma once

#include "app/frame/cube_scene.h"
#include "core/viewer_state.h"

namespace texcube {

// The fixed GL state for the whole run, in this order: depth test, unpack
// alignment, the texture upload (into the scene's first texture object, on
// all six faces), texture parameters and environment, flat shading, the start-up
// frustum, the viewport for the client size and the base model-view
// translation. Needs a current context. Returns false when the GL does not
// take the texture (out of memory, or a texture image whose buffer does not
// match its size); the state is then set up otherwise. An empty record
// uploads nothing: its picture (GPU blocks, float values) goes up later
// through FaceTextures::Replace.
bool SetupScene(const ViewerState& s, CubeScene& scene, float client_width,
                float client_height);

}  // namespace texcube
