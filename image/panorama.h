#pragma once

#include <array>

#include "image/texture_image.h"

// An equirectangular panorama resampled into the six faces of a cube map.
//
// The faces fold as in image/cube_layout.h. A direction (x, y, z) is at
// longitude atan2(x, z), with +Z at 0 and +X at +90 degrees, and latitude
// atan2(y, |(x, z)|), +Y up. Column c of a W x H panorama is at longitude
// ((c + 0.5) / W - 0.5) * 360 degrees and row r (from the top) at latitude
// (0.5 - (r + 0.5) / H) * 180 degrees, so the panorama's middle is the
// middle of +Z and its left half lies on -X's side.
namespace texcube {

using Direction = std::array<double, 3>;

// The direction through the centre of texel (column, row) of a side x side
// face (face in Face order: +X, -X, +Y, -Y, +Z, -Z), row counted from the
// top of the upright face picture. Not normalised.
Direction FaceTexelDirection(int face, int column, int row, int side);

// Where a direction falls on a width x height panorama, in texel units
// (column, row from the top), texel centres at whole numbers.
std::array<double, 2> PanoramaPoint(const Direction& d, int width, int height);

// The six faces, side x side each, every texel the bilinear sample of the
// panorama at its centre's direction: wrapping around in longitude,
// clamped at the poles. Float values are sampled themselves, and each
// face's texels show its own at exposure 0. Rows are shared out over
// threads threads, all cores when 0.
std::vector<TextureImage> ResamplePanorama(const TextureImage& panorama, int side,
                                           int threads = 0);

}  // namespace texcube
