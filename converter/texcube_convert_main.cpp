// texcube-convert: the viewer's texture loading as a command. Reads a file
// exactly as the viewer does and writes the texture image it would upload,
// as a QVX texture, as its bare texels or as a PNG picture.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "converter/cube_outputs.h"
#include "converter/decoded_texels.h"
#include "converter/hdr_notice.h"
#include "converter/output_choice.h"
#include "converter/write_texture.h"
#include "program/wrapped_text.h"
#include "texture/format_names.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

// The text for --help, on standard output, and for bad usage, on standard error. Only the
// paragraph that takes in ContentFormatNames() goes through Wrapped; the other lines are broken
// and aligned by hand.
std::string Usage() {
  return "usage: texcube-convert [--raw] INPUT OUTPUT\n"
         "       texcube-convert --faces IN PREFIX | --cross IN OUTPUT\n"
         "\n" +
         Wrapped("Reads INPUT the way texcube reads a texture (a name ending in .qvx as a "
                 "QVX texture, any other as a " + ContentFormatNames() +
                 " picture by its content) and writes the texture image to OUTPUT, in the "
                 "form OUTPUT asks for:") +
         "\n"
         "  a file ending in .png    a PNG picture (8-bit RGB, or RGBA when the\n"
         "                           picture has alpha), for any image program\n"
         "  a file ending in .qvx    a QVX texture (RGB: alpha is dropped), which\n"
         "                           texcube opens without decoding\n"
         "  -, a FIFO or a           a PNG picture, written straight into it\n"
         "    character device\n"
         "  --raw, any of these      the texels alone: 3 bytes a pixel (RGB), 4 for\n"
         "    or any file name       a picture with alpha (RGBA), bottom row first,\n"
         "                           no padding, no header\n"
         "\n"
         "The endings may be in any case. A file, or the target of a symbolic link,\n"
         "is replaced only once complete and keeps its permissions. Anything else\n"
         "(another name without --raw, a directory, a block device, a socket) is\n"
         "refused, and so is INPUT itself.\n"
         "\n"
         "A cube map IN (a picture laid out as a cross, a strip or a panorama, or one\n"
         "file of a set of six named posx/negx..., px/nx..., right/left/top/bottom/\n"
         "front/back or _rt/_lf/_up/_dn/_ft/_bk, or a DDS or KTX cube map) is\n"
         "written as its six faces PREFIX_px.png ... PREFIX_nz.png with --faces, or\n"
         "as a horizontal cross with --cross, each OUTPUT as above.\n"
         "\n"
         "  --raw    write the pixel bytes alone (see above)\n"
         "  --faces  write a cube map's six faces as PNG pictures\n"
         "  --cross  write a cube map as a horizontal cross\n"
         "  --help   show this text and exit\n"
         "  --version  show the version and exit\n"
         "\n"
         "Exit status: 0 when OUTPUT was written; 1 when INPUT cannot be read or\n"
         "OUTPUT cannot be written (one line on standard error, a file OUTPUT left\n"
         "as it was); 2 for bad usage or a refused OUTPUT.\n";
}

// The texture image, or a cube map's six faces, or its horizontal cross.
enum class Mode { Texture, Faces, Cross };

// Bad usage has no place in here: ParseArguments returns nothing for it. With help or version set,
// the names may be empty and raw may stand beside a cube-map mode.
struct Arguments {
  bool help = false;
  bool version = false;
  bool raw = false;
  Mode mode = Mode::Texture;
  std::string input;
  std::string output;
};

// One pass over argv. Options may stand before, between or after the two names until "--" ends
// them: "a.png --raw -" gives raw, the input "a.png" and the output "-".
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  // Counts the names seen rather than testing for empty strings, so an empty argument still takes
  // its place.
  int positional = 0;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A second "--" finds options_done set and is taken as a name.
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && (arg == "--help" || arg == "-h")) {
      arguments.help = true;
    } else if (!options_done && arg == "--version") {
      arguments.version = true;
    } else if (!options_done && arg == "--raw") {
      arguments.raw = true;
    } else if (!options_done && (arg == "--faces" || arg == "--cross")) {
      // A second --faces or --cross is bad usage, even the same one repeated, since mode has
      // already left Texture.
      if (arguments.mode != Mode::Texture) return std::nullopt;
      arguments.mode = arg == "--faces" ? Mode::Faces : Mode::Cross;
    } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
      // An unknown option. A lone "-" is too short to get here and goes on to be a name; a file
      // called "-x" needs "--" before it.
      return std::nullopt;
    } else if (positional == 0) {
      arguments.input = arg;
      ++positional;
    } else if (positional == 1) {
      arguments.output = arg;
      ++positional;
    } else {
      return std::nullopt;
    }
  }
  // Comes before the count of names, so that --help alone is good usage. An unknown option or a
  // third name has already failed by now, even beside --help.
  if (arguments.help || arguments.version) return arguments;
  // The cube-map outputs are PNG pictures: --raw has no meaning for them.
  if (positional != 2 || (arguments.raw && arguments.mode != Mode::Texture)) return std::nullopt;
  return arguments;
}

void Convert(const Arguments& arguments) {
  switch (arguments.mode) {
    case Mode::Faces:
      // In this mode output holds the PREFIX of six names, not the name of a file.
      return WriteFaces(arguments.input, arguments.output);
    case Mode::Cross:
      return WriteCross(arguments.input, arguments.output);
    case Mode::Texture:
      break;
  }
  // Must stay ahead of the read: when OUTPUT is refused and INPUT is unreadable too, the refusal
  // wins and the exit status is 2, not 1.
  const OutputChoice choice = ChooseOutput(arguments.input, arguments.output, arguments.raw);
  const TextureImage image = ReadTextureFile(arguments.input);
  // Stops a file that itself holds six faces. The layout of a single picture is not looked at on
  // this path, so a cross is written as the plain picture it is.
  if (!image.cube_faces.empty()) {
    throw FileError(arguments.input, "it is a cube map of six faces: write them with --faces PREFIX, "
                                     "or as a horizontal cross with --cross");
  }
  // WithTexels takes its image by value and gets a copy, so the image as read is still there for
  // is_hdr() afterwards.
  WriteTexture(WithTexels(image, arguments.input), arguments.output, choice);
  if (image.is_hdr()) NoticeHdrWritten(arguments.input);
}

}  // namespace
}  // namespace texcube

int main(int argc, char** argv) {
  const auto arguments = texcube::ParseArguments(argc, argv);
  if (!arguments) {
    std::fputs(texcube::Usage().c_str(), stderr);
    return 2;
  }
  // Tested before version, so help wins when both are given.
  if (arguments->help) {
    std::fputs(texcube::Usage().c_str(), stdout);
    return 0;
  }
  if (arguments->version) {
    // TEXCUBE_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    std::fputs("texcube-convert " TEXCUBE_VERSION "\n", stdout);
    return 0;
  }
  try {
    // OutputRefused has to be caught ahead of std::exception: the general handler would take it as
    // well and return 1 for what is a usage error.
    texcube::Convert(*arguments);
  } catch (const texcube::OutputRefused& refused) {
    std::fprintf(stderr, "texcube-convert: %s\n", refused.what());
    return 2;
  } catch (const std::exception& error) {
    // A FileError reads "FILE: reason"; anything else is about the input.
    const bool named = dynamic_cast<const texcube::FileError*>(&error) != nullptr;
    // For example, a std::bad_alloc while converting a.dds prints "texcube-convert: a.dds: " and
    // then its what(), while a FileError is printed without the added name.
    std::fprintf(stderr, "texcube-convert: %s%s%s\n", named ? "" : arguments->input.c_str(),
                 named ? "" : ": ", error.what());
    return 1;
  }
  return 0;
}
