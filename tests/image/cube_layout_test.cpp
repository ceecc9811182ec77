// Cube maps in one picture: which shape is which layout, the six faces cut
// out of each layout the right way up, and the panorama resampled along the
// direction of each face texel.
#include "image/cube_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "image/panorama.h"

namespace texcube {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The colour of a texel of a picture stored bottom row first, row counted
// from the top.
std::array<int, 3> At(const TextureImage& image, int column, int row_from_top) {
  const std::size_t k =
      3 * (static_cast<std::size_t>(image.height - 1 - row_from_top) * image.width + column);
  return {image.texels[k], image.texels[k + 1], image.texels[k + 2]};
}

void Paint(TextureImage& image, int column, int row_from_top, std::array<int, 3> colour) {
  const std::size_t k =
      3 * (static_cast<std::size_t>(image.height - 1 - row_from_top) * image.width + column);
  for (int c = 0; c < 3; ++c) image.texels[k + c] = static_cast<std::uint8_t>(colour[c]);
}

TextureImage Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(3 * static_cast<std::size_t>(width) * height)};
}

TEST(CubeLayout, EachShapeIsItsLayoutAndNothingElseIs) {
  const struct {
    int width, height;
    std::optional<CubeLayout> layout;
  } cases[] = {
      {400, 300, CubeLayout::HorizontalCross}, {300, 400, CubeLayout::VerticalCross},
      {600, 100, CubeLayout::HorizontalStrip}, {100, 600, CubeLayout::VerticalStrip},
      {800, 400, CubeLayout::Panorama},        {4, 3, CubeLayout::HorizontalCross},
      {401, 300, std::nullopt},                {256, 256, std::nullopt},
      {802, 401, std::nullopt},                {0, 0, std::nullopt},
      {6, 2, std::nullopt},                    {10, 5, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayoutForShape(c.width, c.height), c.layout) << c.width << " x " << c.height;
  }
  for (const char* name : {"hcross", "vcross", "hstrip", "vstrip", "equirect"}) {
    ASSERT_TRUE(LayoutFromName(name)) << name;
    EXPECT_STREQ(LayoutName(*LayoutFromName(name)), name);
  }
  EXPECT_FALSE(LayoutFromName("cross"));
}

// Each cell filled with its face's number, and the upright face's top-left
// texel marked: a face cut from the wrong cell, mirrored or turned shows.
TEST(CubeLayout, FacesComeOutOfTheirCellsUprightAndUnmirrored) {
  constexpr int kSide = 3;
  struct Cell {
    int column, row;
    bool turned;
  };
  const struct {
    CubeLayout layout;
    int columns, rows;
    Cell cells[6];  // +X, -X, +Y, -Y, +Z, -Z
  } layouts[] = {
      {CubeLayout::HorizontalCross, 4, 3,
       {{2, 1, false}, {0, 1, false}, {1, 0, false}, {1, 2, false}, {1, 1, false}, {3, 1, false}}},
      {CubeLayout::VerticalCross, 3, 4,
       {{2, 1, false}, {0, 1, false}, {1, 0, false}, {1, 2, false}, {1, 1, false}, {1, 3, true}}},
      {CubeLayout::HorizontalStrip, 6, 1,
       {{0, 0, false}, {1, 0, false}, {2, 0, false}, {3, 0, false}, {4, 0, false}, {5, 0, false}}},
      {CubeLayout::VerticalStrip, 1, 6,
       {{0, 0, false}, {0, 1, false}, {0, 2, false}, {0, 3, false}, {0, 4, false}, {0, 5, false}}},
  };
  for (const auto& l : layouts) {
    SCOPED_TRACE(LayoutName(l.layout));
    TextureImage picture = Blank(l.columns * kSide, l.rows * kSide);
    for (int face = 0; face < 6; ++face) {
      const Cell& cell = l.cells[face];
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          Paint(picture, cell.column * kSide + x, cell.row * kSide + y, {10 * face + 10, 0, 0});
        }
      }
      // The face's own top-left corner: the cell's bottom-right when turned.
      const int corner_x = cell.turned ? kSide - 1 : 0;
      const int corner_y = cell.turned ? kSide - 1 : 0;
      Paint(picture, cell.column * kSide + corner_x, cell.row * kSide + corner_y, {0, 255, face});
    }
    ASSERT_EQ(LayoutForShape(picture.width, picture.height), l.layout);
    const std::vector<TextureImage> faces = CutFaces(picture, l.layout);
    ASSERT_EQ(faces.size(), 6u);
    for (int face = 0; face < 6; ++face) {
      ASSERT_EQ(faces[face].width, kSide);
      ASSERT_EQ(faces[face].height, kSide);
      EXPECT_EQ(At(faces[face], 0, 0), (std::array<int, 3>{0, 255, face})) << "face " << face;
      EXPECT_EQ(At(faces[face], kSide - 1, kSide - 1), (std::array<int, 3>{10 * face + 10, 0, 0}))
          << "face " << face;
    }
    if (l.layout == CubeLayout::HorizontalCross) {
      EXPECT_EQ(HorizontalCross(faces).texels, picture.texels) << "the cross put back together";
    }
  }
}

// Where a face texel looks, computed from the fold alone: the centre of +Z
// looks along +z, the middle of +X's left edge at the +X/+Z edge, the middle
// of +Y's bottom edge at the +Y/+Z edge, and so on.
TEST(Panorama, FaceTexelsLookThroughTheirCentresAlongTheFold) {
  constexpr int kSide = 1000;  // texel centres close to the points named
  const struct {
    int face;
    double u, v;  // in the upright face picture, 0..1 from the left and from the top
    double longitude, latitude;  // degrees
  } cases[] = {
      {4, 0.5, 0.5, 0, 0},       // +Z centre
      {0, 0.5, 0.5, 90, 0},      // +X centre
      {1, 0.5, 0.5, -90, 0},     // -X centre
      {5, 0.5, 0.5, 180, 0},     // -Z centre (either side of the seam)
      {2, 0.5, 0.5, 0, 90},      // +Y centre
      {3, 0.5, 0.5, 0, -90},     // -Y centre
      {0, 0.0, 0.5, 45, 0},      // +X's left edge meets +Z
      {1, 1.0, 0.5, -45, 0},     // -X's right edge meets +Z
      {5, 0.0, 0.5, 135, 0},     // -Z's left edge meets +X
      {2, 0.5, 1.0, 0, 45},      // +Y's bottom edge meets +Z's top
      {3, 0.5, 0.0, 0, -45},     // -Y's top edge meets +Z's bottom
      {4, 1.0, 0.0, 45, 35.26},  // +Z's top-right corner
  };
  for (const auto& c : cases) {
    const int column = std::min(kSide - 1, static_cast<int>(c.u * kSide));
    const int row = std::min(kSide - 1, static_cast<int>(c.v * kSide));
    const Direction d = FaceTexelDirection(c.face, column, row, kSide);
    const double longitude = std::atan2(d[0], d[2]) * 180 / kPi;
    const double latitude = std::atan2(d[1], std::hypot(d[0], d[2])) * 180 / kPi;
    const double wrapped = std::fabs(std::fabs(longitude) - 180) < 0.2 ? 180 : longitude;
    // At a pole every longitude is the same place.
    if (std::fabs(c.latitude) < 89) {
      EXPECT_NEAR(wrapped, c.longitude, 0.2) << "face " << c.face << " u " << c.u << " v " << c.v;
    }
    EXPECT_NEAR(latitude, c.latitude, 0.2) << "face " << c.face << " u " << c.u << " v " << c.v;
  }
}

// A panorama whose red is its column and green twice its row: bilinear
// samples give back where on it each face texel's direction falls.
TEST(Panorama, FacesSampleThePanoramaAtTheirTexelsDirections) {
  constexpr int kWidth = 128, kHeight = 64, kSide = 16;
  TextureImage panorama = Blank(kWidth, kHeight);
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) Paint(panorama, column, row, {column, 2 * row, 0});
  }
  const auto faces = ResamplePanorama(panorama, kSide);
  ASSERT_EQ(faces.size(), 6u);
  for (int face : {0, 1, 4}) {  // away from the seam and the poles
    for (int row : {3, 8, 12}) {
      for (int column : {2, 7, 13}) {
        const Direction d = FaceTexelDirection(face, column, row, kSide);
        // Longitude 0 at the middle column, latitude 0 at the middle row.
        const double x = (std::atan2(d[0], d[2]) / (2 * kPi) + 0.5) * kWidth - 0.5;
        const double y = (0.5 - std::atan2(d[1], std::hypot(d[0], d[2])) / kPi) * kHeight - 0.5;
        const auto texel = At(faces[face], column, row);
        EXPECT_NEAR(texel[0], x, 0.51) << "face " << face << " " << column << "," << row;
        EXPECT_NEAR(texel[1], 2 * y, 0.51) << "face " << face << " " << column << "," << row;
      }
    }
  }
}

}  // namespace
}  // namespace texcube
