#include "app/frame/scene_setup.h"

#include <GL/gl.h>

#include <cmath>

#include "app/frame/texture_upload.h"
#include "app/frame/viewport.h"

namespace texcube {

bool SetupScene(const ViewerState& s, CubeScene& scene, float client_width,
                float client_height) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  scene.textures.CreateFirst(static_cast<int>(std::nearbyint(s.TextureWidth)),
                             static_cast<int>(std::nearbyint(s.TextureHeight)), s.TextureChannels);
  // An empty record is a picture of GPU blocks or float values: the Viewer
  // puts it up through the renderer once the scene is set up.
  const bool uploaded = s.TextureData.empty() || UploadTexture(s, MaxTextureSide());
  SetFixedTextureParameters();
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 10);
  SetViewport(client_width, client_height);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -4);
  return uploaded;
}

}  // namespace texcube
