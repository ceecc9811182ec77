/*
 * Holds a table of picture files for ImageMagick and PIL to write, one row a file, covering TGA,
 * TIFF, GIF and DDS. A row joins a file name, the program, the name of a source picture, the
 * program's own options and what to expect of the result. The table only describes: nothing here
 * runs a program or reads a picture, which is left to the caller. File names begin with im- or
 * pil- after the program and end in the format's extension.
 */
#include "tests/texture/other_programs_cases.h"

namespace texcube::testing {

// Two numbers may close a row. The first is 1 or 2 in rows where rounding twice or JPEG's loss can
// move the values, and is 0 or left out elsewhere. The second is given in the DDS rows and counts
// mip levels, the full picture included: the row with dds:mipmaps=0 has 1, and the im-mipmaps rows
// have 6. Fields go by position, so a DDS row has to write the 0 before it can give its level
// count.
const std::vector<Case>& OtherProgramsCases() {
  // Options for IM are separate words, as on a command line, so a switch, its value and each
  // bracket have strings of their own. Options for PIL are Python keyword arguments as text, with
  // Python's quotes kept inside: compression='tga_rle'. In two rows {source} brings in a second
  // picture: im-two-pages.tif turns it by 90 degrees and im-two-palettes.gif negates it, so taking
  // the second picture for the first would show. The bool is true in rows whose picture keeps
  // alpha, such as those from rgba and grey-alpha.
  static const std::vector<Case> cases = {
      // ImageMagick writes a TGA's rows top first under the descriptor's
      // default bottom-left origin; the file shows upside down in every
      // reader that follows the descriptor (PIL, ours, ImageMagick's own
      // turned with -auto-orient).
      {"im-rgb.tga", IM, "rgb", {}, false},
      {"im-rgb-rle.tga", IM, "rgb", {"-compress", "RLE"}, false},
      {"im-rgba.tga", IM, "rgba", {}, true},
      {"im-rgba-rle.tga", IM, "rgba", {"-compress", "RLE"}, true},
      {"im-rgba-top-left.tga", IM, "rgba", {"-orient", "TopLeft"}, true},
      {"im-rgb-rle-top-left.tga", IM, "rgb", {"-compress", "RLE", "-orient", "TopLeft"}, false},
      {"im-grey.tga", IM, "grey", {"-type", "Grayscale"}, false},
      {"im-grey-rle.tga", IM, "grey", {"-type", "Grayscale", "-compress", "RLE"}, false},
      {"im-palette.tga", IM, "few", {"-type", "Palette"}, false},
      {"im-palette-rle.tga", IM, "few", {"-type", "Palette", "-compress", "RLE"}, false},
      {"pil-rgb-bottom-left.tga", PIL, "rgb", {"orientation=-1"}, false},
      {"pil-rgb-rle-top-left.tga", PIL, "rgb", {"orientation=1", "compression='tga_rle'"}, false},
      {"pil-rgba-top-left.tga", PIL, "rgba", {"orientation=1"}, true},
      {"pil-rgba-rle-bottom-left.tga", PIL, "rgba", {"orientation=-1", "compression='tga_rle'"}, true},
      {"pil-grey-bottom-left.tga", PIL, "grey", {"orientation=-1"}, false},
      {"pil-grey-rle-top-left.tga", PIL, "grey", {"orientation=1", "compression='tga_rle'"}, false},
      {"pil-grey-alpha-top-left.tga", PIL, "grey-alpha", {"orientation=1"}, true},
      {"pil-grey-alpha-rle-bottom-left.tga", PIL, "grey-alpha", {"orientation=-1", "compression='tga_rle'"}, true},
      {"pil-palette-top-left.tga", PIL, "few", {"orientation=1"}, false},
      {"pil-palette-rle-bottom-left.tga", PIL, "few", {"orientation=-1", "compression='tga_rle'"}, false},

      {"im-none.tif", IM, "rgb", {"-compress", "None"}, false},
      {"im-lzw.tif", IM, "rgb", {"-compress", "LZW"}, false},
      {"im-zip.tif", IM, "rgb", {"-compress", "Zip"}, false},
      {"im-packbits.tif", IM, "rgb", {"-compress", "RLE"}, false},
      {"im-jpeg.tif", IM, "rgb", {"-compress", "JPEG", "-quality", "95"}, false, 2},
      {"im-grey-jpeg.tif", IM, "grey", {"-compress", "JPEG", "-quality", "95"}, false, 2},
      {"im-16-bit.tif", IM, "rgb", {"-depth", "16"}, false},
      {"im-16-bit-big-endian.tif", IM, "rgb", {"-depth", "16", "-endian", "MSB"}, false},
      {"im-lzw-predictor.tif", IM, "rgb", {"-compress", "LZW", "-define", "tiff:predictor=2"}, false},
      {"im-zip-predictor.tif", IM, "rgb", {"-compress", "Zip", "-define", "tiff:predictor=2"}, false},
      {"im-16-bit-predictor.tif", IM, "rgb", {"-depth", "16", "-compress", "LZW", "-define", "tiff:predictor=2"},
       false},
      {"im-grey.tif", IM, "grey", {"-type", "Grayscale"}, false},
      {"im-grey-16-bit.tif", IM, "grey", {"-type", "Grayscale", "-depth", "16"}, false},
      {"im-bilevel.tif", IM, "grey", {"-type", "Bilevel"}, false},
      {"im-grey-alpha.tif", IM, "grey-alpha", {"-type", "GrayscaleAlpha"}, true},
      {"im-palette.tif", IM, "few", {"-type", "Palette"}, false},
      {"im-palette-lzw.tif", IM, "few", {"-type", "Palette", "-compress", "LZW"}, false},
      {"im-rgba.tif", IM, "rgba", {}, true},
      {"im-associated.tif", IM, "rgba", {"-define", "tiff:alpha=associated"}, true},
      {"im-unassociated.tif", IM, "rgba", {"-define", "tiff:alpha=unassociated"}, true},
      // ImageMagick rounds twice (to its 16-bit quantum, then to 8 bits).
      {"im-16-bit-associated.tif", IM, "rgba", {"-depth", "16", "-define", "tiff:alpha=associated"}, true, 1},
      {"im-tiles.tif", IM, "rgba", {"-define", "tiff:tile-geometry=16x16"}, true},
      {"im-tiles-zip.tif", IM, "rgb", {"-define", "tiff:tile-geometry=16x16", "-compress", "Zip"}, false},
      {"im-planes.tif", IM, "rgb", {"-interlace", "plane"}, false},
      {"im-planes-rgba-lzw.tif", IM, "rgba", {"-interlace", "plane", "-compress", "LZW"}, true},
      {"im-planes-16-bit.tif", IM, "rgb", {"-depth", "16", "-interlace", "plane"}, false},
      {"im-strips-of-5.tif", IM, "rgb", {"-define", "tiff:rows-per-strip=5"}, false},
      // The orientation tag, rows stored as ImageMagick holds them.
      {"im-top-right.tif", IM, "rgb", {"-orient", "TopRight"}, false},
      {"im-bottom-right.tif", IM, "rgb", {"-orient", "BottomRight"}, false},
      {"im-bottom-left.tif", IM, "rgba", {"-orient", "BottomLeft"}, true},
      {"im-left-top.tif", IM, "rgb", {"-orient", "LeftTop"}, false},
      {"im-right-top.tif", IM, "rgba", {"-orient", "RightTop", "-compress", "LZW"}, true},
      {"im-right-bottom.tif", IM, "rgb", {"-orient", "RightBottom"}, false},
      {"im-left-bottom.tif", IM, "grey", {"-orient", "LeftBottom", "-type", "Grayscale"}, false},
      {"im-two-pages.tif", IM, "rgb", {"(", "{source}", "-rotate", "90", ")"}, false},
      // Inks by the plain rule; ImageMagick rounds twice.
      {"im-cmyk.tif", IM, "rgb", {"-colorspace", "CMYK"}, false, 1},
      {"im-cmyk-alpha-16-bit.tif", IM, "rgba", {"-colorspace", "CMYK", "-depth", "16"}, true, 1},
      {"pil-cmyk.tif", PIL, "cmyk", {"compression='tiff_lzw'"}, false},
      {"pil-none.tif", PIL, "rgb", {}, false},
      {"pil-lzw.tif", PIL, "rgb", {"compression='tiff_lzw'"}, false},
      {"pil-deflate.tif", PIL, "rgba", {"compression='tiff_adobe_deflate'"}, true},
      {"pil-packbits.tif", PIL, "few", {"compression='packbits'"}, false},
      {"pil-jpeg.tif", PIL, "rgb", {"compression='jpeg'"}, false, 2},
      {"pil-grey-lzw.tif", PIL, "grey", {"compression='tiff_lzw'"}, false},
      {"pil-grey-alpha.tif", PIL, "grey-alpha", {}, true},

      {"im-plain.gif", IM, "few", {}, false},
      {"im-interlaced.gif", IM, "few", {"-interlace", "GIF"}, false},
      {"im-transparent.gif", IM, "rgba", {"-channel", "A", "-threshold", "50%", "+channel"}, true},
      {"im-two-palettes.gif", IM, "few", {"(", "{source}", "-negate", ")"}, false},
      {"pil-plain.gif", PIL, "few", {"interlace=False"}, false},
      {"pil-interlaced.gif", PIL, "few", {"interlace=True"}, false},
      {"pil-transparent.gif", PIL, "few", {"transparency=2", "optimize=False"}, true},
      {"pil-local-table.gif", PIL, "few", {"include_color_table=True"}, false},

      {"im-none.dds", IM, "rgba", {"-define", "dds:compression=none"}, true, 0, 1},
      {"im-dxt1.dds", IM, "rgb", {"-define", "dds:compression=dxt1"}, false, 0, 1},
      {"im-mipmaps-none.dds", IM, "square", {"-define", "dds:compression=none"}, true, 0, 6},
      {"im-mipmaps-dxt1.dds", IM, "square", {"-define", "dds:compression=dxt1"}, false, 0, 6},
      {"im-mipmaps-dxt5.dds", IM, "square", {"-define", "dds:compression=dxt5"}, true, 0, 6},
      {"im-no-mipmaps-dxt5.dds", IM, "square", {"-define", "dds:compression=dxt5", "-define", "dds:mipmaps=0"},
       true, 0, 1},
      {"pil-rgba.dds", PIL, "rgba", {}, true, 0, 1},
      {"pil-rgb.dds", PIL, "rgb", {}, false, 0, 1},
  };
  // The table is built on the first call and kept until the program ends, so a caller may hold the
  // reference, or one to a row, for as long as its tests run. Later calls return the same table
  // without building it again, and being const it cannot be changed by one caller under another.
  return cases;
}


}  // namespace texcube::testing
