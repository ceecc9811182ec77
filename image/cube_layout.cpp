/*
 * Recognises the layout of a cube map kept in one picture, cuts it into six faces, and puts six
 * faces back into a horizontal cross. LayoutForShape picks a layout from the size alone; CutFaces
 * then copies cells by the tables below, or resamples when the layout is a panorama. The tables
 * count rows from the top while texels are stored bottom row first, so each copy turns the row
 * numbers over.
 */
#include "image/cube_layout.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "image/float_picture.h"
#include "image/panorama.h"

namespace texcube {
namespace {

// Where a face sits in its layout: the cell's column and row counted from
// the top-left, and whether it is turned 180 degrees. Indexed by face
// (+X, -X, +Y, -Y, +Z, -Z).
struct Cell {
  int column;
  int row;
  bool turned;
};

constexpr Cell kHorizontalCross[6] = {{2, 1, false}, {0, 1, false}, {1, 0, false},
                                      {1, 2, false}, {1, 1, false}, {3, 1, false}};
// -Z sits below -Y at the foot of the cross, upside down, so CopyCell turns it back.
constexpr Cell kVerticalCross[6] = {{2, 1, false}, {0, 1, false}, {1, 0, false},
                                    {1, 2, false}, {1, 1, false}, {1, 3, true}};
constexpr Cell kHorizontalStrip[6] = {{0, 0, false}, {1, 0, false}, {2, 0, false},
                                      {3, 0, false}, {4, 0, false}, {5, 0, false}};
constexpr Cell kVerticalStrip[6] = {{0, 0, false}, {0, 1, false}, {0, 2, false},
                                    {0, 3, false}, {0, 4, false}, {0, 5, false}};

struct Shape {
  CubeLayout layout;
  int columns;
  int rows;
  const Cell* cells;
};

constexpr Shape kShapes[] = {
    {CubeLayout::HorizontalCross, 4, 3, kHorizontalCross},
    {CubeLayout::VerticalCross, 3, 4, kVerticalCross},
    {CubeLayout::HorizontalStrip, 6, 1, kHorizontalStrip},
    {CubeLayout::VerticalStrip, 1, 6, kVerticalStrip},
};

// Null for a panorama, which has no cells: FaceSide then takes a quarter of the width, and
// CutFaces resamples.
const Shape* ShapeOf(CubeLayout layout) {
  for (const Shape& shape : kShapes) {
    if (shape.layout == layout) return &shape;
  }
  return nullptr;
}

// Copies one side x side cell of a picture's values (its bytes or its
// floats, n a texel) out of it, both bottom row first: row y counted from
// the top of the picture is stored at height - 1 - y.
template <typename Value>
void CopyCell(const Value* from, int width, int height, Value* face, std::size_t n,
              const Cell& cell, int side) {
  const std::size_t texel = n * sizeof(Value);
  for (int y = 0; y < side; ++y) {
    // In an 8 x 6 horizontal cross the side is 2, and the top row of +X (cell row 1) is stored at
    // 6 - 1 - 2 = 3. It goes to face row 1, the top of the face.
    const int from_row = height - 1 - (cell.row * side + y);
    const int face_row = cell.turned ? y : side - 1 - y;
    const Value* src = from + n * (static_cast<std::size_t>(from_row) * width +
                                   static_cast<std::size_t>(cell.column) * side);
    Value* dst = face + n * static_cast<std::size_t>(face_row) * side;
    if (!cell.turned) {
      std::memcpy(dst, src, texel * static_cast<std::size_t>(side));
      continue;
    }
    // face_row has already swapped the rows; reversing the texels as well makes this a half turn
    // and not a mirror image. Each texel is copied whole, so its channels keep their order.
    for (int x = 0; x < side; ++x) std::memcpy(dst + n * (side - 1 - x), src + n * x, texel);
  }
}

TextureImage Blank(int width, int height, int channels) {
  TextureImage image;
  image.width = width;
  image.height = height;
  image.channels = channels;
  image.texels.assign(image.texel_bytes(), 0);
  return image;
}

// Float values are cut beside the texels that show them. Those texels are
// their tone map, texel by texel, so their cut is the cut floats' own map;
// only a picture without them has its face's made.
TextureImage CutCell(const TextureImage& picture, const Cell& cell, int side) {
  const int n = picture.channels;
  // False when the texels are absent or not of full size; CopyCell must not read them then.
  const bool shown = picture.texels.size() == picture.texel_bytes();
  std::vector<float> values;
  if (picture.is_hdr()) {
    values.resize(static_cast<std::size_t>(n) * side * side);
    CopyCell(picture.hdr->data(), picture.width, picture.height, values.data(),
             static_cast<std::size_t>(n), cell, side);
    if (!shown) return FloatPicture(side, side, n, std::move(values));
  }
  TextureImage face = Blank(side, side, n);
  if (shown) {
    CopyCell(picture.texels.data(), picture.width, picture.height, face.texels.data(),
             static_cast<std::size_t>(n), cell, side);
  }
  if (picture.is_hdr()) face.hdr = std::make_shared<const std::vector<float>>(std::move(values));
  return face;
}

}  // namespace

const char* LayoutName(CubeLayout layout) {
  // LayoutFromName compares with these names, so changing one changes what it accepts.
  switch (layout) {
    case CubeLayout::HorizontalCross: return "hcross";
    case CubeLayout::VerticalCross: return "vcross";
    case CubeLayout::HorizontalStrip: return "hstrip";
    case CubeLayout::VerticalStrip: return "vstrip";
    case CubeLayout::Panorama: break;
  }
  return "equirect";
}

const char* LayoutWords(CubeLayout layout) {
  switch (layout) {
    case CubeLayout::HorizontalCross: return "horizontal cross";
    case CubeLayout::VerticalCross: return "vertical cross";
    case CubeLayout::HorizontalStrip: return "horizontal strip";
    case CubeLayout::VerticalStrip: return "vertical strip";
    case CubeLayout::Panorama: break;
  }
  return "panorama";
}

// The match is exact, case included, and a layout left out of this list cannot be found by name.
std::optional<CubeLayout> LayoutFromName(const std::string& name) {
  for (CubeLayout layout : {CubeLayout::HorizontalCross, CubeLayout::VerticalCross,
                            CubeLayout::HorizontalStrip, CubeLayout::VerticalStrip,
                            CubeLayout::Panorama}) {
    if (name == LayoutName(layout)) return layout;
  }
  return std::nullopt;
}

std::optional<CubeLayout> LayoutForShape(int width, int height) {
  if (width < 1 || height < 1) return std::nullopt;
  for (const Shape& shape : kShapes) {
    // The remainder is tested because the division drops it: 10 x 6 would otherwise pass as 4:3,
    // since 10 / 4 * 3 = 6.
    if (width % shape.columns == 0 && width / shape.columns * shape.rows == height) {
      return shape.layout;
    }
  }
  // A face is a quarter of the width, so 6 x 3 is refused although it is 2:1.
  if (width == 2 * height && width % 4 == 0) return CubeLayout::Panorama;
  return std::nullopt;
}

int FaceSide(CubeLayout layout, int width, int height) {
  if (const Shape* shape = ShapeOf(layout)) return width / shape->columns;
  (void)height;
  return width / 4;
}

std::string LayoutShapesText() {
  return "4:3 (horizontal cross), 3:4 (vertical cross), 6:1 (horizontal strip), 1:6 (vertical "
         "strip) or 2:1 (panorama)";
}

// The picture must have the layout's shape, as LayoutForShape tests it: the side comes from the
// width alone, and CopyCell does not check that the rows exist.
std::vector<TextureImage> CutFaces(const TextureImage& picture, CubeLayout layout) {
  const Shape* shape = ShapeOf(layout);
  std::vector<TextureImage> faces;
  if (shape == nullptr) {
    faces = ResamplePanorama(picture, picture.width / 4);
  } else {
    const int side = picture.width / shape->columns;
    for (int face = 0; face < 6; ++face) faces.push_back(CutCell(picture, shape->cells[face], side));
  }
  for (TextureImage& face : faces) {
    face.format = picture.format;
    face.pixel_format = picture.pixel_format;
  }
  return faces;
}

// The inverse of cutting: each face goes into its cell, read the other way.
TextureImage HorizontalCross(const std::vector<TextureImage>& faces) {
  // All six faces need this side, this channel count and full texels, as nothing below checks
  // them; at(0) throws on an empty list.
  const int side = faces.at(0).width;
  const int n = faces[0].channels;
  TextureImage cross = Blank(4 * side, 3 * side, n);
  for (int face = 0; face < 6; ++face) {
    const Cell& cell = kHorizontalCross[face];
    for (int y = 0; y < side; ++y) {
      // The same row reckoning as in CopyCell, without the turned case, since no cell of this
      // cross is turned. The six cells that hold no face stay zero.
      const int cross_row = cross.height - 1 - (cell.row * side + y);
      const std::uint8_t* src =
          &faces[face].texels[static_cast<std::size_t>(n) * (side - 1 - y) * side];
      std::memcpy(&cross.texels[static_cast<std::size_t>(n) *
                                (static_cast<std::size_t>(cross_row) * cross.width +
                                 static_cast<std::size_t>(cell.column) * side)],
                  src, static_cast<std::size_t>(n) * side);
    }
  }
  return cross;
}

}  // namespace texcube
