#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "files/folder_step.h"

// The six files of a cube map named by one of the common schemes, found
// from one of them: posx/negx/posy/negy/posz/negz, px/nx/py/ny/pz/nz,
// right/left/top/bottom/front/back and _rt/_lf/_up/_dn/_ft/_bk, as a prefix,
// a suffix or the whole stem of the name, in any case and any picture
// format. Right and rt are +X, left and lf -X, top and up +Y, bottom and dn
// -Y, front and ft +Z, back and bk -Z.
namespace texcube {

struct NamedFaces {
  std::string scheme;                // "posx/negx/posy/negy/posz/negz"
  std::array<std::string, 6> names;  // file names, in Face order
};

struct NamedFacesMatch {
  std::optional<NamedFaces> faces;
  // When no set is complete: the first face missing under the scheme the
  // name follows ("sky_negy.* (-Y) under posx/negx/..."), or empty when the
  // name follows none.
  std::string missing;
};

// name is the given file's name; folder_names the names in its folder. Of
// several files of one face, the one with name's extension wins.
NamedFacesMatch FindNamedFaces(const std::string& name, const std::vector<std::string>& folder_names,
                               PictureNameTest is_picture);

}  // namespace texcube
