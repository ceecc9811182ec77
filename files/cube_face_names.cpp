/*
 * Finds the six files of a cube map from the name of one of them. The name is split into stem and
 * extension, a face token is taken off the end or start of the stem, and the scheme's six tokens
 * are put in its place in turn and looked up among the folder's names. The first complete set is
 * returned. Otherwise the caller gets the first missing face of the earliest token that matched,
 * or nothing when none did.
 */
#include "files/cube_face_names.h"

#include <cstddef>

#include "files/name_suffix.h"

namespace texcube {
namespace {

struct Scheme {
  const char* words;
  std::array<const char*, 6> tokens;  // Face order
};

constexpr Scheme kSchemes[] = {
    {"posx/negx/posy/negy/posz/negz", {"posx", "negx", "posy", "negy", "posz", "negz"}},
    {"px/nx/py/ny/pz/nz", {"px", "nx", "py", "ny", "pz", "nz"}},
    {"right/left/top/bottom/front/back", {"right", "left", "top", "bottom", "front", "back"}},
    {"_rt/_lf/_up/_dn/_ft/_bk", {"_rt", "_lf", "_up", "_dn", "_ft", "_bk"}},
};

constexpr const char* kFaceWords[6] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // With equal sizes, the suffix test covers the whole string.
  return a.size() == b.size() && EndsWithIgnoringCase(a, b);
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& head) {
  if (text.size() < head.size()) return false;
  for (std::size_t k = 0; k < head.size(); ++k) {
    if (Fold(text[k]) != Fold(head[k])) return false;
  }
  return true;
}

struct Split {
  std::string stem;
  std::string extension;  // with its dot, or empty
};

Split SplitName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // ".posx" has its only dot in front and is all stem; "sky.posx.png" splits at the last dot into
  // "sky.posx" and ".png".
  if (dot == std::string::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

// Where the face token sits in the stem: the stem around it, or nothing.
struct Around {
  std::string before;
  std::string after;
};

std::optional<Around> FindToken(const std::string& stem, const std::string& token) {
  // The end is tried first, so "posx_posx" gives "posx_" before the token and nothing after it.
  if (EndsWithIgnoringCase(stem, token)) return Around{stem.substr(0, stem.size() - token.size()), ""};
  if (StartsWithIgnoringCase(stem, token)) return Around{"", stem.substr(token.size())};
  return std::nullopt;
}

// The folder's file whose stem is wanted, preferring the given extension.
std::optional<std::string> FindFile(const std::string& wanted, const std::string& extension,
                                    const std::vector<std::string>& names,
                                    PictureNameTest is_picture) {
  std::optional<std::string> found;
  for (const std::string& name : names) {
    const Split split = SplitName(name);
    if (!SameIgnoringCase(split.stem, wanted) || !is_picture(name)) continue;
    if (SameIgnoringCase(split.extension, extension)) return name;
    // Only a fallback: the loop goes on, as a later name may have the wanted extension.
    if (!found) found = name;
  }
  return found;
}

}  // namespace

NamedFacesMatch FindNamedFaces(const std::string& name, const std::vector<std::string>& folder_names,
                               PictureNameTest is_picture) {
  const Split given = SplitName(name);
  NamedFacesMatch match;
  for (const Scheme& scheme : kSchemes) {
    for (const char* token : scheme.tokens) {
      const auto around = FindToken(given.stem, token);
      if (!around) continue;
      NamedFaces faces{scheme.words, {}};
      std::string missing;
      for (int face = 0; face < 6 && missing.empty(); ++face) {
        // For "sky_posx.png", before is "sky_" and after is empty, so face 3 is looked for as
        // "sky_negy".
        const std::string wanted = around->before + scheme.tokens[face] + around->after;
        const auto file = FindFile(wanted, given.extension, folder_names, is_picture);
        if (file) {
          faces.names[face] = *file;
        } else {
          missing = wanted + ".* (" + kFaceWords[face] + ") under " + scheme.words;
        }
      }
      if (missing.empty()) return {faces, ""};
      // A later token or scheme may still give a complete set, so only the first gap is noted and
      // the search goes on.
      if (match.missing.empty()) match.missing = missing;
    }
  }
  return match;
}

}  // namespace texcube
