#pragma once

#include "app/frame/face_textures.h"
#include "core/texel_pick.h"
#include "core/viewer_state.h"

namespace texcube {

// What the frame draws besides the viewer state record: the texture objects
// of the faces, and where the eye is. From outside (the start) the eye is
// where the scene set-up and the resize put it; from inside it sits at the
// cube's centre looking along -z, and the cube is mirrored in z so that its
// faces, seen from within, read as they do from outside.
struct CubeScene {
  FaceTextures textures;
  bool inside = false;
  float fov_degrees = 75.0f;
  // Until the first resize the projection is the start-up frustum.
  bool resized = false;
};

// The projection for the client size: the start-up frustum, the 40 degree
// perspective with the eye at z = 5 after a resize, or inside the cube the
// field of view the scene asks for. A zero width or height keeps the
// projection as it was.
void SetProjection(const CubeScene& scene, float client_width, float client_height);

// Switches between outside and inside: the projection, and the base of the
// model-view stack (the translation to z = -4 outside, none inside). The
// next frame rebuilds the cube's transform on the new base.
void SetEyePosition(CubeScene& scene, ViewerState& s, bool inside, float fov_degrees,
                    float client_width, float client_height);

// The display settings on every face: the texture objects sampled as they
// say, and the tiling as a scale of the first stage's texture matrix, so the
// faces' coordinates run 0..n.
void SetDisplaySettings(CubeScene& scene, ViewerState& s, const DisplaySettings& settings);

// Where the projection puts the eye, for the texel pick.
PickEye EyeOf(const CubeScene& scene);

}  // namespace texcube
