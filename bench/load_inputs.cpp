#include "load_inputs.h"

#include <ftw.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace texcube::bench {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kPixels = std::size_t{kSide} * kSide;

void PutLittle(Bytes& out, std::uint32_t v, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutBig(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

Bytes BmpHeaders(std::uint16_t bits, std::uint32_t compression, std::uint32_t colours,
                 std::uint32_t pixel_bytes) {
  const std::uint32_t offset = 54 + 4 * colours;
  Bytes out = {'B', 'M'};
  for (std::uint32_t v : {offset + pixel_bytes, 0u, offset, 40u, std::uint32_t(kSide),
                          std::uint32_t(kSide)}) {
    PutLittle(out, v);
  }
  PutLittle(out, 1, 2);
  PutLittle(out, bits, 2);
  for (std::uint32_t v : {compression, pixel_bytes, 2835u, 2835u, colours, 0u}) PutLittle(out, v);
  for (std::uint32_t i = 0; i < colours; ++i) PutLittle(out, (i * 0x9E3779B1u) & 0xFFFFFF);
  return out;
}

// A photo-like colour at (x, y): gradients plus a little noise, so that PNG
// compresses it the way it compresses real pictures.
void Colour(int x, int y, std::uint32_t& noise, std::uint8_t* rgb) {
  noise = noise * 1664525u + 1013904223u;
  const int n = static_cast<int>(noise >> 29);
  rgb[0] = static_cast<std::uint8_t>((x >> 4) + n);
  rgb[1] = static_cast<std::uint8_t>((y >> 4) + n);
  rgb[2] = static_cast<std::uint8_t>(((x + y) >> 5) + n);
}

Bytes TopDownRgb() {
  Bytes rgb(3 * kPixels);
  std::uint32_t noise = 1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) Colour(x, y, noise, &rgb[3 * (std::size_t(y) * kSide + x)]);
  }
  return rgb;
}

Bytes Bmp24(const Bytes& top_down) {
  Bytes out = BmpHeaders(24, 0, 0, static_cast<std::uint32_t>(3 * kPixels));
  const std::size_t row = 3 * std::size_t{kSide};
  for (int y = kSide - 1; y >= 0; --y) {
    const std::uint8_t* in = &top_down[y * row];
    for (int x = 0; x < kSide; ++x, in += 3) out.insert(out.end(), {in[2], in[1], in[0]});
  }
  return out;
}

// Runs of 1 to 64 pixels of one colour, and a 200-pixel absolute block in
// every 1024, each row closed by an end-of-line.
Bytes Rle8() {
  Bytes stream;
  std::uint32_t seed = 12345;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide;) {
      seed = seed * 1103515245u + 12345u;
      if (x % 1024 == 512) {
        stream.insert(stream.end(), {0, 200});
        for (int k = 0; k < 200; ++k) stream.push_back(static_cast<std::uint8_t>(seed >> (k % 24)));
        x += 200;
        continue;
      }
      const int run = std::min<int>(1 + static_cast<int>((seed >> 16) % 64), kSide - x);
      stream.insert(stream.end(), {static_cast<std::uint8_t>(run), static_cast<std::uint8_t>(seed >> 8)});
      x += run;
    }
    stream.insert(stream.end(), {0, 0});
  }
  stream.insert(stream.end(), {0, 1});
  Bytes out = BmpHeaders(8, 1, 256, static_cast<std::uint32_t>(stream.size()));
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  PutBig(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBig(png, static_cast<std::uint32_t>(crc32(0, &png[start], static_cast<uInt>(png.size() - start))));
}

Bytes Png(const Bytes& top_down) {
  const std::size_t row = 3 * std::size_t{kSide};
  Bytes raw;
  raw.reserve(kSide * (row + 1));
  for (int y = 0; y < kSide; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), &top_down[y * row], &top_down[y * row] + row);
  }
  Bytes packed(compressBound(static_cast<uLong>(raw.size())));
  uLongf packed_size = static_cast<uLongf>(packed.size());
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    throw std::runtime_error("zlib failed");
  }
  packed.resize(packed_size);
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig(header, kSide);
  PutBig(header, kSide);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

Bytes Qvx(const Bytes& top_down) {
  Bytes out;
  const float side = kSide;
  std::uint32_t bits;
  std::memcpy(&bits, &side, 4);
  PutLittle(out, bits);
  PutLittle(out, bits);
  const std::size_t row = 3 * std::size_t{kSide};
  for (int y = kSide - 1; y >= 0; --y) out.insert(out.end(), &top_down[y * row], &top_down[y * row] + row);
  return out;
}

std::string Write(const std::string& dir, const char* name, const Bytes& bytes) {
  const std::string path = dir + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    throw std::runtime_error("cannot write " + path);
  }
  return path;
}

std::string& Directory() {
  static std::string dir;
  return dir;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void RemoveDirectory() { ::nftw(Directory().c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

}  // namespace

const LoadInputs& Inputs() {
  static const LoadInputs inputs = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/texcube-load-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Directory() = dir;
    std::atexit(RemoveDirectory);
    const Bytes rgb = TopDownRgb();
    return LoadInputs{Write(dir, "bmp24.bmp", Bmp24(rgb)), Write(dir, "rle8.bmp", Rle8()),
                      Write(dir, "picture.png", Png(rgb)), Write(dir, "texture.qvx", Qvx(rgb))};
  }();
  return inputs;
}

}  // namespace texcube::bench
