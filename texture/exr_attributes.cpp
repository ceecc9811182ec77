/*
 * Walks the attributes of an OpenEXR header in memory with one cursor, at_. Next reads name, type
 * and stated size, asks ValueBytes how far the value really runs, and moves past it. When Next
 * answers false at the closing 0 byte, that byte is still unread, and EndHeader steps over it.
 * Names, types and values point into the caller's data, which must outlive them.
 */
#include "texture/exr_attributes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "texture/texture_error.h"

namespace texcube::exr {
namespace {

// Names and types are read up to 255 characters and their closing 0.
constexpr std::size_t kLongestName = 256;
// Larger than any length that can be left, so it cannot pass for a real size.
constexpr std::size_t kUnreadable = SIZE_MAX;

struct FixedType {
  std::string_view name;
  std::size_t bytes;
};

constexpr FixedType kFixedTypes[] = {
    {"box2i", 16},  {"box2f", 16},    {"chromaticities", 32}, {"compression", 1}, {"double", 8},
    {"envmap", 1},  {"float", 4},     {"int", 4},             {"keycode", 28},    {"lineOrder", 1},
    {"m33f", 36},   {"m33d", 72},     {"m44f", 64},           {"m44d", 128},      {"rational", 8},
    {"tiledesc", 9}, {"timecode", 8}, {"v2i", 8},             {"v2f", 8},         {"v2d", 16},
    {"v3i", 12},    {"v3f", 12},      {"v3d", 24},            {"deepImageState", 1},
};

}  // namespace

bool Attributes::Name(std::string_view& name) {
  const auto* start = reinterpret_cast<const char*>(data_ + at_);
  // The search stops at the end of the data, so an unclosed name gives false and leaves at_ where
  // it was.
  const void* end = std::memchr(start, 0, std::min(Left(), kLongestName));
  if (end == nullptr) return false;
  name = std::string_view(start, static_cast<std::size_t>(static_cast<const char*>(end) - start));
  at_ += name.size() + 1;
  return true;
}

bool Attributes::Next(Attribute& a) {
  if (AtZeroByte() || !Name(a.name) || !Name(a.type) || Left() < 4) return false;
  const std::uint32_t stated = ReadU32(data_ + at_);
  at_ += 4;
  a.value = data_ + at_;
  a.bytes = ValueBytes(a, stated);
  // Fixed-size types come back without having been compared with what is left, so a value cut off
  // by the end of the file is caught here.
  if (a.bytes == kUnreadable || a.bytes > Left()) return false;
  at_ += a.bytes;
  return true;
}

bool Attributes::EndHeader() {
  if (!AtZeroByte()) return false;
  ++at_;
  return true;
}

std::size_t Attributes::ValueBytes(const Attribute& a, std::uint32_t stated) const {
  for (const FixedType& fixed : kFixedTypes) {
    // The stated size is not looked at: an "int" that states 100 bytes still takes 4.
    if (a.type == fixed.name) return fixed.bytes;
  }
  if (a.type == "chlist") return ChannelListBytes();
  if (a.type == "preview") {
    if (Left() < 8) return kUnreadable;
    const std::uint64_t bytes = 8 + std::uint64_t{ReadU32(a.value)} * ReadU32(a.value + 4) * 4;
    if (bytes > Left()) TooLarge(a, bytes);
    return static_cast<std::size_t>(bytes);
  }
  if (stated > Left()) TooLarge(a, stated);
  if (a.type == "stringvector") return StringVectorBytes(a, stated);
  return stated;
}

// Each channel: its name, then 16 bytes; the list ends in a 0 byte.
std::size_t Attributes::ChannelListBytes() const {
  std::size_t at = at_;
  while (at < size_ && data_[at] != 0) {
    const void* end = std::memchr(data_ + at, 0, std::min(size_ - at, kLongestName));
    if (end == nullptr) return kUnreadable;
    // This may land past the end when the 16 bytes are cut off; the loop then stops and the list
    // counts as unreadable. A channel "R" takes 1 + 1 + 16 = 18 bytes, and a list of it alone 19
    // with the closing 0.
    at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - data_) + 1 + 16;
  }
  return at < size_ ? at + 1 - at_ : kUnreadable;
}

// Strings of a 32-bit length each, until the stated size is read.
std::size_t Attributes::StringVectorBytes(const Attribute& a, std::uint32_t stated) const {
  std::size_t read = 0;
  while (read < stated) {
    // read never exceeds Left(), as both checks in the loop see to it, so the subtraction cannot
    // wrap.
    if (Left() - read < 4) return kUnreadable;
    const std::uint32_t length = ReadU32(a.value + read);
    read += 4;
    if (length > Left() - read) TooLarge(a, length);
    read += length;
  }
  // This can be more than stated, since a string begun before that size is read whole: with 10
  // stated, strings of 3 and 2 characters take 7 and 6 bytes, 13 in all.
  return read;
}

void Attributes::TooLarge(const Attribute& a, std::uint64_t bytes) const {
  throw TextureError(file_, "the file is truncated: the OpenEXR header's attribute \"" + std::string(a.name) +
                                "\" needs " + std::to_string(bytes) + " bytes, but only " +
                                std::to_string(Left()) + " follow");
}

}  // namespace texcube::exr
