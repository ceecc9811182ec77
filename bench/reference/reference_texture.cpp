/*
 * Forwards to the texture library's reader; its exceptions reach the caller.
 */
#include "bench/reference/reference_texture.h"

#include "texture/texture_file.h"

namespace texcube::reference {

TextureImage LoadReferenceTexture(const std::string& path) { return ReadTextureFile(path); }

}  // namespace texcube::reference
