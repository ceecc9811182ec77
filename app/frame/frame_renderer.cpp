#include "app/frame/frame_renderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "core/face_coordinates.h"
#include "core/face_set.h"
#include "trackball/float4.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

struct CubeVertex {
  GLfloat x, y, z;
};

// Six faces of the cube of side 2 around the origin, four corners each; the
// texture coordinates come from CoordinatesOnFace, which for one picture on
// six faces maps the whole texture with (0,0) (1,0) (1,1) (0,1) in this order.
constexpr CubeVertex kCube[24] = {
    {-1, 1, 1},   {1, 1, 1},   {1, -1, 1},   {-1, -1, 1},    // z = +1
    {-1, 1, -1},  {1, 1, -1},  {1, -1, -1},  {-1, -1, -1},   // z = -1
    {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},    {-1, 1, 1},     // y = +1
    {-1, -1, -1}, {1, -1, -1}, {1, -1, 1},   {-1, -1, 1},    // y = -1
    {1, 1, -1},   {1, 1, 1},   {1, -1, 1},   {1, -1, -1},    // x = +1
    {-1, 1, -1},  {-1, 1, 1},  {-1, -1, 1},  {-1, -1, -1},   // x = -1
};

// The checkerboard behind a picture with alpha: 16 squares across a face,
// fixed on it whatever the tiling.
constexpr GLfloat kCheckerRepeats = 8;

// Which face each group of four vertices of kCube is.
constexpr Face kCubeFaces[6] = {Face::PosZ, Face::NegZ, Face::PosY,
                                Face::NegY, Face::PosX, Face::NegX};

// The first rebuild finds only the base matrix on the stack: its pop records
// GL_STACK_UNDERFLOW and changes nothing, so the push still copies the base.
// From then on the stack holds exactly the base and its rotated copy.
void ApplyModelTransform(ViewerState& s, const CubeScene& scene) {
  glPopMatrix();
  glPushMatrix();
  Matrix16 m;
  RotationMatrix(m, s.Orientation);
  if (scene.inside) {
    // The turned cube mirrored in z: +Z lies ahead at z = -1 and reads as it
    // does from outside, and a drag turns about the mirrored axis, so the
    // scene follows the pointer. The size means nothing around the eye: the
    // field of view zooms instead.
    glScalef(1, 1, -1);
    glMultMatrixf(m.data());
    glDisable(GL_NORMALIZE);
    s.MatrixDirty = false;
    return;
  }
  glMultMatrixf(m.data());
  // Exactly 1.0: any other factor, even one a rounding away, changes the
  // length of transformed normals.
  if (s.ScaleFactor == 1.0f) {
    glDisable(GL_NORMALIZE);
  } else {
    glEnable(GL_NORMALIZE);
  }
  glScalef(s.ScaleFactor, s.ScaleFactor, s.ScaleFactor);
  s.MatrixDirty = false;
}

// A picture stored first row on top turns t over, so it stands as a
// decoded picture does (and, tiled, each copy does).
void EmitFace(int face, FaceMapping mapping, bool composited, bool upside_down) {
  const Face which = kCubeFaces[face];
  for (int k = 4 * face; k < 4 * face + 4; ++k) {
    const CubeVertex& v = kCube[k];
    if (composited) {
      const FaceCoordinates fixed = CoordinatesOnFace(FaceMapping::Repeated, which, v.x, v.y, v.z);
      glMultiTexCoord2f(GL_TEXTURE1, fixed.s * kCheckerRepeats, fixed.t * kCheckerRepeats);
    }
    const FaceCoordinates c = CoordinatesOnFace(mapping, which, v.x, v.y, v.z);
    glTexCoord2f(c.s, upside_down ? 1 - c.t : c.t);
    glVertex3f(v.x, v.y, v.z);
  }
}

// A picture with alpha over what is behind it, in two texture stages: the
// picture as it is (colour and alpha), then the checkerboard, or the
// constant background colour, mixed in by one minus its alpha.
void BeginComposite(const FaceTextures& textures) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glActiveTexture(GL_TEXTURE1);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, textures.checker());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_INTERPOLATE);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, textures.over_checker() ? GL_TEXTURE : GL_CONSTANT);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_PREVIOUS);
  glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_ALPHA);
  static const GLfloat kBackground[4] = {0, 0, 0, 1};  // the clear colour
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, kBackground);
  glActiveTexture(GL_TEXTURE0);
}

// Back to the one stage and the decal the scene set-up chose.
void EndComposite() {
  glActiveTexture(GL_TEXTURE1);
  glDisable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
}

// The clear belongs to the list, so replaying it redraws the whole frame.
// Each face binds its picture's texture; faces that share one (all six, for
// one picture) are drawn in one run of quads under one bind. The stages of
// a picture with alpha are in the list too, so nothing else drawn (the
// overlays) finds a second stage on.
void CompileCube(ViewerState& s, const FaceTextures& textures) {
  glNewList(kCubeList, GL_COMPILE_AND_EXECUTE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (int face = 0; face < 6;) {
    const int first = static_cast<int>(kCubeFaces[face]);
    const GLuint texture = textures.ForFace(first);
    const bool composited = textures.Composited(first);
    if (composited) BeginComposite(textures);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    for (; face < 6 && textures.ForFace(static_cast<int>(kCubeFaces[face])) == texture; ++face) {
      EmitFace(face, textures.mapping(), composited, textures.UpsideDown(first));
    }
    glEnd();
    if (composited) EndComposite();
  }
  glEndList();
  s.ListBuilt = 1;
}

}  // namespace

void Form_Paint(ViewerState& s, const CubeScene& scene, SwapTarget& target) {
  if (s.MatrixDirty) ApplyModelTransform(s, scene);
  if (s.ListBuilt == 1) {
    glCallList(kCubeList);
  } else {
    CompileCube(s, scene.textures);
  }
  target.SwapBuffers();
}

}  // namespace texcube
