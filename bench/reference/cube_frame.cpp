/*
 * Draws a textured cube with fixed-function OpenGL in whichever context is current. SetUpScene has
 * to run first: it uploads the texture, sets the fixed state and leaves the modelview matrix
 * selected with the cube's offset in it. ResizeProjection replaces the projection and selects the
 * modelview again, RebuildModelView puts a frame's rotation and scale on top of the offset, and
 * DrawCube then clears and draws through a display list.
 */
#include "bench/reference/cube_frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "trackball/vector_math.h"

namespace texcube::reference {
namespace {

struct CubeVertex {
  GLfloat s, t;
  GLfloat x, y, z;
};

// Six faces, four corners each; every face runs the texture square
// (0,0) (1,0) (1,1) (0,1) in that order.
constexpr CubeVertex kCube[24] = {
    {0, 0, -1, 1, 1},   {1, 0, 1, 1, 1},   {1, 1, 1, -1, 1},   {0, 1, -1, -1, 1},
    {0, 0, -1, 1, -1},  {1, 0, 1, 1, -1},  {1, 1, 1, -1, -1},  {0, 1, -1, -1, -1},
    {0, 0, -1, 1, -1},  {1, 0, 1, 1, -1},  {1, 1, 1, 1, 1},    {0, 1, -1, 1, 1},
    {0, 0, -1, -1, -1}, {1, 0, 1, -1, -1}, {1, 1, 1, -1, 1},   {0, 1, -1, -1, 1},
    {0, 0, 1, 1, -1},   {1, 0, 1, 1, 1},   {1, 1, 1, -1, 1},   {0, 1, 1, -1, -1},
    {0, 0, -1, 1, -1},  {1, 0, -1, 1, 1},  {1, 1, -1, -1, 1},  {0, 1, -1, -1, -1},
};

}  // namespace

void SetUpScene(const std::vector<std::uint8_t>& rgb, int width, int height, int client_width,
                int client_height) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Rows are packed without padding. At a width of 5 a row is 15 bytes, and the default alignment
  // of 4 would make GL step 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 10);
  glViewport(0, 0, client_width, client_height);
  glMatrixMode(GL_MODELVIEW);
  // This offset is the base that RebuildModelView returns to each frame.
  glTranslatef(0, 0, -4);
}

void ResizeProjection(int client_width, int client_height) {
  glViewport(0, 0, client_width, client_height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(40, static_cast<double>(client_width) / client_height, 1, 40);
  // The camera goes into the projection matrix, so its 5 units add to the modelview's 4 and the
  // cube's centre lies 9 units from the eye, between the planes at 1 and 40.
  gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
  glMatrixMode(GL_MODELVIEW);
}

void RebuildModelView(const Float4& orientation, float scale) {
  // The first pop finds only the base matrix and fails harmlessly with
  // GL_STACK_UNDERFLOW; from then on it drops last frame's rotation.
  glPopMatrix();
  // The push leaves an untouched copy of the base below, so rotations don't pile up from frame to
  // frame.
  glPushMatrix();
  Matrix16 m;
  RotationMatrix(m, orientation);
  glMultMatrixf(m.data());
  if (scale == 1.0f) {
    glDisable(GL_NORMALIZE);
  } else {
    // Scaling changes the length of transformed normals; GL then has to bring them back to unit
    // length.
    glEnable(GL_NORMALIZE);
  }
  glScalef(scale, scale, scale);
}

void DrawCube(bool& list_built) {
  if (list_built) {
    glCallList(1);
    return;
  }
  // Records and draws at once, so the first frame shows the cube too. The clear is part of the
  // list and is replayed with it. Passing list_built as false records list 1 afresh.
  glNewList(1, GL_COMPILE_AND_EXECUTE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBegin(GL_QUADS);
  for (const CubeVertex& v : kCube) {
    glTexCoord2f(v.s, v.t);
    glVertex3f(v.x, v.y, v.z);
  }
  glEnd();
  glEndList();
  list_built = true;
}

}  // namespace texcube::reference
