#pragma once

#include <optional>
#include <string>
#include <vector>

#include "image/texture_image.h"

// Cube maps laid out in one picture, and the six faces cut out of them.
//
// The six face pictures are upright as in the usual horizontal cross, whose
// middle row is -X, +Z, +X, -Z with +Y above +Z and -Y below it. The strips
// hold the same six pictures in the order +X, -X, +Y, -Y, +Z, -Z; the
// vertical cross holds them as the horizontal one does but with -Z below -Y,
// turned 180 degrees, as the net continues there. An equirectangular
// panorama is resampled into the six faces (see image/panorama.h).
namespace texcube {

enum class CubeLayout { HorizontalCross, VerticalCross, HorizontalStrip, VerticalStrip, Panorama };

// "hcross", "vcross", "hstrip", "vstrip", "equirect": the names of the
// command line's --layout.
const char* LayoutName(CubeLayout layout);
std::optional<CubeLayout> LayoutFromName(const std::string& name);
// The words the help panel and messages use: "horizontal cross" ...
const char* LayoutWords(CubeLayout layout);

// The layout a picture of this shape holds: 4:3, 3:4, 6:1, 1:6 or 2:1
// exactly, with whole square faces for the crosses and strips (a panorama's
// width a multiple of 4); nothing for any other shape.
std::optional<CubeLayout> LayoutForShape(int width, int height);

// The side of the faces the layout gives a picture of this width.
int FaceSide(CubeLayout layout, int width, int height);

// "4:3 (horizontal cross), 3:4 (vertical cross), ..." for messages.
std::string LayoutShapesText();

// The six faces, in Face order (+X, -X, +Y, -Y, +Z, -Z), each side x side,
// bottom row first like every texture image, with the picture's format and
// pixel format. The picture must have the layout's shape (LayoutForShape).
// A panorama is resampled on all cores. A picture of float values gives
// faces of float values, their texels showing them at exposure 0.
std::vector<TextureImage> CutFaces(const TextureImage& picture, CubeLayout layout);

// The horizontal cross of six faces in Face order, all square and of one
// size; the cells outside the cross are black.
TextureImage HorizontalCross(const std::vector<TextureImage>& faces);

}  // namespace texcube
