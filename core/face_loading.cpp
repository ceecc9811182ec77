/*
 * Turns a request for one file or six into the images for the cube and a FaceSet describing them.
 * LoadFaces picks the path: six files are read as they are listed, a file holding six faces gives
 * them up, and a single picture goes on all faces or, when a cube is asked for, is tried as a
 * layout and then as one of a named set. The cube paths meet in AsCubeMap, the plain one ends in
 * OnSixFaces.
 */
#include "core/face_loading.h"

#include <utility>

#include "files/cube_face_names.h"
#include "files/folder_listing.h"
#include "image/cube_layout.h"
#include "image/size_text.h"

namespace texcube {
namespace {

// Face k shows image k. OnSixFaces, with its single image, leaves the slots at their default
// instead.
constexpr FaceSlots kOwnFaces{0, 1, 2, 3, 4, 5};

bool AnyName(const std::string&) { return true; }

LoadedFaces OnSixFaces(const std::string& path, TextureImage picture) {
  LoadedFaces loaded;
  loaded.set.file = path;
  loaded.set.files = {path};
  loaded.set.width = picture.width;
  loaded.set.height = picture.height;
  // Size and format are read before picture is moved into images below.
  loaded.set.stored = StoredFormatOf(picture);
  loaded.images.push_back(std::move(picture));
  return loaded;
}

// Needs at least one face, as the size of the first stands for all. The caller fills in file,
// files and stored beforehand; mapping, slots and size are set here.
LoadedFaces AsCubeMap(FaceSet set, std::vector<TextureImage> faces) {
  LoadedFaces loaded;
  set.mapping = FaceMapping::CubeMap;
  set.slots = kOwnFaces;
  set.width = faces[0].width;
  set.height = faces[0].height;
  loaded.set = std::move(set);
  loaded.images = std::move(faces);
  return loaded;
}

// Cube-map faces are square and all of one size.
void CheckFaces(const std::vector<TextureImage>& faces, const std::vector<std::string>& paths,
                const std::string& opened) {
  // The first face must be square and the rest must match it: one of 128 x 128 among five of 256 x
  // 256 fails.
  bool fine = faces[0].width == faces[0].height;
  for (const TextureImage& face : faces) {
    fine = fine && face.width == faces[0].width && face.height == faces[0].height;
  }
  if (fine) return;
  std::string sizes;
  // Lists all six, so that the odd one can be seen. Both vectors must hold six entries in the
  // order of the Face values.
  for (int k = 0; k < 6; ++k) {
    sizes += std::string(k == 0 ? "" : ", ") + FaceName(static_cast<Face>(k)) + " " +
             NameOf(paths[k]) + " " + SizeText(faces[k].width, faces[k].height);
  }
  throw FileError(opened, "the cube map's faces are not square and all of one size: " + sizes);
}

// The order of paths decides which picture lands on which face, and opened is only the name the
// set and its errors go by.
LoadedFaces ReadSix(PictureSource& files, const std::string& opened,
                    const std::vector<std::string>& paths) {
  std::vector<TextureImage> faces;
  for (const std::string& path : paths) faces.push_back(files.Read(path));
  CheckFaces(faces, paths, opened);
  FaceSet set;
  set.file = opened;
  set.files = paths;
  // The first face speaks for all: CheckFaces compares sizes, so the others may be stored
  // differently.
  set.stored = StoredFormatOf(faces[0]);
  return AsCubeMap(std::move(set), std::move(faces));
}

std::string ShapeReason(const TextureImage& picture) {
  return "its " + SizeText(picture.width, picture.height) +
         " picture is none of the cube map shapes, " + LayoutShapesText();
}

LoadedFaces FromLayout(const std::string& path, const TextureImage& picture, CubeLayout layout) {
  FaceSet set;
  set.file = path;
  set.files = {path};
  set.layout = layout;
  set.stored = StoredFormatOf(picture);
  return AsCubeMap(std::move(set), CutFaces(picture, layout));
}

// Borrows picture rather than taking it, since OnePictureAsCube still needs it when this throws
// NotACubeMap.
LoadedFaces FromNamedSet(PictureSource& files, const std::string& path,
                         const TextureImage& picture) {
  const NamedFacesMatch match =
      FindNamedFaces(NameOf(path), files.FolderPictures(FolderOf(path)), AnyName);
  // A name in missing means a scheme was recognised but a file is absent; with none, the picture's
  // shape is given as a reason too.
  if (!match.faces) {
    throw NotACubeMap(path, match.missing.empty()
                                ? ShapeReason(picture) + ", and its name follows no naming "
                                                         "scheme of six face files"
                                : "the cube map's face file " + match.missing + " is missing");
  }
  std::vector<std::string> paths;
  for (const std::string& name : match.faces->names) paths.push_back(SiblingPath(path, name));
  // Reads all six files afresh; picture served only for the error text.
  return ReadSix(files, path, paths);
}

// A cube-map file (DDS, KTX) holds its six faces, whatever was asked.
LoadedFaces FromCubeFile(const std::string& path, TextureImage picture, const FaceRequest& request) {
  // The same path six times, as CheckFaces wants a name for each face and one file holds them all.
  CheckFaces(picture.cube_faces, std::vector<std::string>(6, path), path);
  FaceSet set;
  set.file = path;
  set.files = {path};
  set.stored = StoredFormatOf(picture);
  LoadedFaces loaded = AsCubeMap(std::move(set), std::move(picture.cube_faces));
  if (!request.layout.empty()) {
    loaded.note = "\"" + NameOf(path) + "\" holds a cube map's six faces: the layout " + request.layout +
                  " is not used";
  }
  return loaded;
}

LoadedFaces OnePictureAsCube(PictureSource& files, TextureImage picture, const FaceRequest& request,
                             const LoadRules& rules) {
  const std::string& path = request.files[0];
  const auto shape = LayoutForShape(picture.width, picture.height);
  // A layout asked for by name must agree with the picture's size and cannot override it. A size
  // that fits no layout leaves shape empty, which differs from any forced layout and fails here
  // too.
  if (const auto forced = LayoutFromName(request.layout)) {
    if (shape != forced) {
      throw FileError(path, "its " + SizeText(picture.width, picture.height) +
                                " picture is not a " + LayoutWords(*forced) +
                                ": the layouts need " + LayoutShapesText());
    }
  }
  if (shape && picture.blocks) {
    // Only the GL decodes blocks, and a layout is cut from texels.
    throw FileError(path, "its " + SizeText(picture.width, picture.height) + " picture of " +
                              picture.pixel_format + " blocks cannot be cut into a cube map's faces");
  }
  if (shape) return FromLayout(path, picture, *shape);
  // Only NotACubeMap can fall back to six faces. The errors thrown above, and the FileError for
  // mismatched sizes from CheckFaces, go to the caller whatever the rules say.
  try {
    if (!rules.named_sets) throw NotACubeMap(path, ShapeReason(picture));
    return FromNamedSet(files, path, picture);
  } catch (const NotACubeMap& error) {
    if (!rules.six_faces_otherwise) throw;
    LoadedFaces loaded = OnSixFaces(path, std::move(picture));
    loaded.note = "\"" + NameOf(path) + "\" is shown on six faces: " + error.reason();
    return loaded;
  }
}

}  // namespace

LoadedFaces LoadFaces(PictureSource& files, const FaceRequest& request, const LoadRules& rules) {
  // Six files are a cube map by their number alone: request.cube, request.layout and rules are not
  // consulted.
  if (request.files.size() == 6) return ReadSix(files, request.files[0], request.files);
  // An empty list throws std::out_of_range here; with any other count but six, only the first file
  // is used.
  const std::string& path = request.files.at(0);
  TextureImage picture = files.Read(path);
  if (picture.cube_faces.size() == kFaceCount) return FromCubeFile(path, std::move(picture), request);
  if (!request.cube) return OnSixFaces(path, std::move(picture));
  return OnePictureAsCube(files, std::move(picture), request, rules);
}

}  // namespace texcube
