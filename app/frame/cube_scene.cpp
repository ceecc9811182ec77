#include "app/frame/cube_scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace texcube {
namespace {

// Inside, the nearest face is 1 away and the farthest corner sqrt(3).
constexpr double kInsideNear = 0.1;
constexpr double kInsideFar = 10;

}  // namespace

void SetProjection(const CubeScene& scene, float client_width, float client_height) {
  if (client_width == 0.0f || client_height == 0.0f) return;
  const double aspect = static_cast<double>(client_width) / static_cast<double>(client_height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (scene.inside) {
    gluPerspective(scene.fov_degrees, aspect, kInsideNear, kInsideFar);
  } else if (scene.resized) {
    gluPerspective(40, aspect, 1, 40);
    // On the projection matrix: the model-view stack keeps only the base
    // translation and the cube's own transform.
    gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
  } else {
    glFrustum(-1, 1, -1, 1, 1, 10);
  }
  glMatrixMode(GL_MODELVIEW);
}

void SetEyePosition(CubeScene& scene, ViewerState& s, bool inside, float fov_degrees,
                    float client_width, float client_height) {
  scene.inside = inside;
  scene.fov_degrees = fov_degrees;
  SetProjection(scene, client_width, client_height);
  glMatrixMode(GL_MODELVIEW);
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  if (depth > 1) glPopMatrix();
  // The base alone is left on the stack, as after the scene set-up: the next
  // frame's rebuild pops nothing and pushes the cube's transform onto it.
  glLoadIdentity();
  if (!inside) glTranslatef(0, 0, -4);
  s.MatrixDirty = true;
}

void SetDisplaySettings(CubeScene& scene, ViewerState& s, const DisplaySettings& settings) {
  scene.textures.SetDisplay(settings, s.ListBuilt);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  if (settings.tiling > 1) {
    const auto n = static_cast<GLfloat>(settings.tiling);
    glScalef(n, n, 1);
  }
  glMatrixMode(GL_MODELVIEW);
}

PickEye EyeOf(const CubeScene& scene) {
  if (scene.inside) return {PickEye::Kind::Inside, scene.fov_degrees};
  return {scene.resized ? PickEye::Kind::Perspective : PickEye::Kind::StartFrustum,
          scene.fov_degrees};
}

}  // namespace texcube
