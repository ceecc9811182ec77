#include "app/frame/frame_renderer.h"

#include <GL/gl.h>

#include "core/face_set.h"
#include "trackball/float4.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

struct CubeVertex {
  GLfloat s, t;
  GLfloat x, y, z;
};

// Six faces of the cube of side 2 around the origin, four vertices each,
// every face mapping the whole texture with (0,0) (1,0) (1,1) (0,1).
constexpr CubeVertex kCube[24] = {
    {0, 0, -1, 1, 1},   {1, 0, 1, 1, 1},   {1, 1, 1, -1, 1},   {0, 1, -1, -1, 1},    // z = +1
    {0, 0, -1, 1, -1},  {1, 0, 1, 1, -1},  {1, 1, 1, -1, -1},  {0, 1, -1, -1, -1},   // z = -1
    {0, 0, -1, 1, -1},  {1, 0, 1, 1, -1},  {1, 1, 1, 1, 1},    {0, 1, -1, 1, 1},     // y = +1
    {0, 0, -1, -1, -1}, {1, 0, 1, -1, -1}, {1, 1, 1, -1, 1},   {0, 1, -1, -1, 1},    // y = -1
    {0, 0, 1, 1, -1},   {1, 0, 1, 1, 1},   {1, 1, 1, -1, 1},   {0, 1, 1, -1, -1},    // x = +1
    {0, 0, -1, 1, -1},  {1, 0, -1, 1, 1},  {1, 1, -1, -1, 1},  {0, 1, -1, -1, -1},   // x = -1
};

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

// A cube-map face's picture, upright as the cube folds from a horizontal
// cross: (s, t) for a corner of the face, t = 0 at the picture's bottom row.
void CubeMapCoordinates(Face face, const CubeVertex& v, GLfloat& s, GLfloat& t) {
  switch (face) {
    case Face::PosX: s = (1 - v.z) / 2, t = (v.y + 1) / 2; return;
    case Face::NegX: s = (v.z + 1) / 2, t = (v.y + 1) / 2; return;
    case Face::PosY: s = (v.x + 1) / 2, t = (1 - v.z) / 2; return;
    case Face::NegY: s = (v.x + 1) / 2, t = (v.z + 1) / 2; return;
    case Face::PosZ: s = (v.x + 1) / 2, t = (v.y + 1) / 2; return;
    case Face::NegZ: s = (1 - v.x) / 2, t = (v.y + 1) / 2; return;
  }
}

void EmitFace(int face, FaceMapping mapping) {
  for (int k = 4 * face; k < 4 * face + 4; ++k) {
    const CubeVertex& v = kCube[k];
    GLfloat s = v.s, t = v.t;
    if (mapping == FaceMapping::CubeMap) CubeMapCoordinates(kCubeFaces[face], v, s, t);
    glTexCoord2f(s, t);
    glVertex3f(v.x, v.y, v.z);
  }
}

// The clear belongs to the list, so replaying it redraws the whole frame.
// Each face binds its picture's texture; faces that share one (all six, for
// one picture) are drawn in one run of quads under one bind.
void CompileCube(ViewerState& s, const FaceTextures& textures) {
  glNewList(kCubeList, GL_COMPILE_AND_EXECUTE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (int face = 0; face < 6;) {
    const GLuint texture = textures.ForFace(static_cast<int>(kCubeFaces[face]));
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    for (; face < 6 && textures.ForFace(static_cast<int>(kCubeFaces[face])) == texture; ++face) {
      EmitFace(face, textures.mapping());
    }
    glEnd();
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
