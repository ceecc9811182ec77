/*
 * Serves libtiff's client callbacks from a Source, a byte range with a read position, so that a
 * TIFF in memory is read as a file would be. The constructor opens it with handlers that store the
 * first error text in that same Source. Check and a failed open both end in Fail, which throws
 * that text as a TextureError.
 */
#include "texture/tiff_memory.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "texture/texture_error.h"

namespace texcube {
namespace {

using Source = TiffInMemory::Source;

// Gives a short count near the end and 0 at or past it: with size 10 and at 8, a request for 4
// copies 2 bytes.
tmsize_t ReadProc(thandle_t handle, void* out, tmsize_t count) {
  auto* source = static_cast<Source*>(handle);
  if (count <= 0 || source->at >= source->size) return 0;
  const std::size_t n = std::min(source->size - source->at, static_cast<std::size_t>(count));
  std::memcpy(out, source->data + source->at, n);
  source->at += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return -1; }

// toff_t is unsigned, so a backward seek arrives as a huge offset and the sum wraps round: at 100,
// an offset of -20 gives 80.
toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<Source*>(handle);
  const std::uint64_t base = whence == SEEK_CUR ? source->at : whence == SEEK_END ? source->size : 0;
  // Past the end is allowed, as for a file: reads there give nothing.
  const std::uint64_t at = base + offset;
  source->at = static_cast<std::size_t>(std::min<std::uint64_t>(at, SIZE_MAX));
  return at;
}

int CloseProc(thandle_t) { return 0; }

toff_t SizeProc(thandle_t handle) { return static_cast<Source*>(handle)->size; }

// The bytes are already in memory: libtiff reads uncompressed strips in
// place rather than copying them first.
int MapProc(thandle_t handle, void** base, toff_t* size) {
  auto* source = static_cast<Source*>(handle);
  *base = const_cast<std::uint8_t*>(source->data);  // opened "r": libtiff only reads
  *size = source->size;
  return 1;
}

void UnmapProc(thandle_t, void*, toff_t) {}

// The text is never cleared, so a later Check reports the earliest error since the open. Messages
// are cut to 299 characters.
int KeepError(TIFF*, void* user_data, const char* module, const char* format, va_list args) {
  auto* source = static_cast<Source*>(user_data);
  if (source->error.empty()) {
    char text[300];
    std::vsnprintf(text, sizeof text, format, args);
    // The module is left out when it is the file's name, which TextureError is given anyway.
    const bool named = module != nullptr && module[0] != '\0' && std::strcmp(module, source->name) != 0;
    source->error = named ? std::string(module) + ": " + text : text;
  }
  return 1;  // handled: the global handler would print it
}

int DropWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

// libtiff keeps the address of source_, and file_ and source_.name refer to the caller's string,
// so the data and file must outlive this object.
TiffInMemory::TiffInMemory(const std::uint8_t* data, std::size_t size, const std::string& file)
    : source_{data, size, 0, file.c_str(), {}}, file_(file) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) throw std::bad_alloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, KeepError, &source_);
  TIFFOpenOptionsSetWarningHandlerExtR(options, DropWarning, &source_);
  tif_ = TIFFClientOpenExt(file.c_str(), "r", &source_, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                           MapProc, UnmapProc, options);
  TIFFOpenOptionsFree(options);
  // The destructor does not run after a throw here, but with tif_ null there is nothing to close.
  if (tif_ == nullptr) Fail();
}

TiffInMemory::~TiffInMemory() {
  if (tif_ != nullptr) TIFFClose(tif_);
}

void TiffInMemory::Check(bool ok) const {
  if (!ok) Fail();
}

void TiffInMemory::Fail() const {
  const std::string reason = source_.error.empty() ? "no reason given" : source_.error;
  throw TextureError(file_, "the TIFF picture is broken (libtiff: " + reason + ")");
}

}  // namespace texcube
