// Loading a texture file the way the viewer does (ReadTextureFile: the file
// read, the decode and the bottom-up RGB image) against the floor for the
// same file: reading it into a fresh buffer and copying the finished image
// into a freshly allocated one. BM_Load_<picture> measures the floor too, in
// turns with the load, and reports their ratio as `ratio` (the machine's
// drift cancels out); BM_Floor_<picture> times the floor alone. For PNG,
// JPEG, WebP, GIF and TIFF it also times, in the same turns, our picture path
// (DecodePicture) and the bare library call (library_alone.h) on the file's
// bytes already in memory, and reports `library_ratio`, the first over the
// second: what our path adds to the library. DDS and KTX rows compare
// against an RGBA image's copy. For Radiance HDR and OpenEXR the floor
// copies what their readers give: the float values and the texels that show
// them, 15 bytes a pixel; OpenEXR alone is its own float read of the same
// file.
// BM_ConvertPeakRss runs texcube-convert on the 24-bit file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gpu_inputs.h"
#include "library_alone.h"
#include "load_inputs.h"
#include "texture/picture_reader.h"
#include "texture/texture_file.h"

extern char** environ;

namespace texcube::bench {
namespace {

constexpr std::size_t kImageBytes = std::size_t{3} * kSide * kSide;
constexpr std::size_t kRgbaImageBytes = std::size_t{4} * kSide * kSide;
using Clock = std::chrono::steady_clock;

std::size_t FileSize(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return static_cast<std::size_t>(info.st_size);
}

// The least any loader does: the file's bytes into memory once, the image's
// bytes into a new buffer once.
void Floor(const std::string& path, const std::vector<std::uint8_t>& image) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const std::size_t size = FileSize(path);
  std::unique_ptr<std::uint8_t[]> file(new std::uint8_t[size]);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, file.get() + done, size - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[image.size()]);
  std::memcpy(out.get(), image.data(), image.size());
  benchmark::DoNotOptimize(file.get());
  benchmark::DoNotOptimize(out.get());
  benchmark::ClobberMemory();
}

// The viewer loads one picture in a fresh process, so its image lands in
// fresh pages. glibc would instead start serving big blocks from its heap
// once a few have been freed (its mmap threshold follows the freed sizes), and
// then whichever of the timed calls came second would find its buffer already
// in memory. A fixed threshold gives every big buffer fresh pages, in every
// turn and for every contender alike.
const bool kFreshPagesForBigBlocks = [] {
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 20);
  return true;
}();

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

const std::vector<std::uint8_t>& SomeImage() {
  static const std::vector<std::uint8_t> image(kImageBytes, 0x5A);
  return image;
}

const std::vector<std::uint8_t>& SomeRgbaImage() {
  static const std::vector<std::uint8_t> image(kRgbaImageBytes, 0x5A);
  return image;
}

// Float values, 12 bytes a pixel, and their texels, 3.
const std::vector<std::uint8_t>& SomeHdrImage() {
  static const std::vector<std::uint8_t> image(std::size_t{15} * kSide * kSide, 0x5A);
  return image;
}

// The whole file, for the library's bare call.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes(FileSize(path));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    throw std::runtime_error("cannot read " + path);
  }
  std::fclose(f);
  return bytes;
}

enum class Library { None, Alone };

void Load(benchmark::State& state, const std::string& path, Library library = Library::None,
          const std::vector<std::uint8_t>& floor_image = SomeImage()) {
  const std::vector<std::uint8_t> bytes = library == Library::Alone ? FileBytes(path) : std::vector<std::uint8_t>();
  double load_total = 0, floor_total = 0, library_total = 0, decode_total = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    Floor(path, floor_image);
    floor_total += Seconds(start);
    if (library == Library::Alone) {
      start = Clock::now();
      DecodeWithLibraryAlone(bytes.data(), bytes.size());
      library_total += Seconds(start);
      start = Clock::now();
      const TextureImage decoded = DecodePicture(bytes.data(), bytes.size(), path);
      benchmark::DoNotOptimize(decoded.texels.data());
      decode_total += Seconds(start);
    }
    start = Clock::now();
    const TextureImage image = ReadTextureFile(path);
    benchmark::DoNotOptimize(image.texels.data());
    const double load = Seconds(start);
    load_total += load;
    state.SetIterationTime(load);
  }
  state.counters["floor_ms"] = benchmark::Counter(floor_total * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = load_total / floor_total;
  if (library == Library::Alone) {
    state.counters["library_ms"] =
        benchmark::Counter(library_total * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["decode_ms"] =
        benchmark::Counter(decode_total * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["library_ratio"] = decode_total / library_total;
  }
}

void FloorOnly(benchmark::State& state, const std::string& path) {
  for (auto _ : state) Floor(path, SomeImage());
}

void BM_Floor_Bmp24File(benchmark::State& s) { FloorOnly(s, Inputs().bmp24); }
void BM_Load_Bmp24File(benchmark::State& s) { Load(s, Inputs().bmp24); }
void BM_Floor_Rle8File(benchmark::State& s) { FloorOnly(s, Inputs().rle8); }
void BM_Load_Rle8File(benchmark::State& s) { Load(s, Inputs().rle8); }
void BM_Load_PngPhotoFile(benchmark::State& s) { Load(s, Inputs().png_photo, Library::Alone); }
void BM_Load_PngNoiseFile(benchmark::State& s) { Load(s, Inputs().png_noise, Library::Alone); }
void BM_Load_PngFlatFile(benchmark::State& s) { Load(s, Inputs().png_flat, Library::Alone); }
void BM_Load_Jpeg444File(benchmark::State& s) { Load(s, Inputs().jpeg444, Library::Alone); }
void BM_Load_Jpeg420File(benchmark::State& s) { Load(s, Inputs().jpeg420, Library::Alone); }
void BM_Load_WebpFile(benchmark::State& s) { Load(s, Inputs().webp, Library::Alone); }
void BM_Load_GifFile(benchmark::State& s) { Load(s, Inputs().gif, Library::Alone); }
void BM_Load_TiffDeflateFile(benchmark::State& s) { Load(s, Inputs().tiff_deflate, Library::Alone); }
void BM_Load_TiffRawFile(benchmark::State& s) { Load(s, Inputs().tiff_raw, Library::Alone); }
void BM_Load_TiffOneStripFile(benchmark::State& s) { Load(s, Inputs().tiff_one_strip, Library::Alone); }
void BM_Floor_QvxFile(benchmark::State& s) { FloorOnly(s, Inputs().qvx); }
void BM_Load_QvxFile(benchmark::State& s) { Load(s, Inputs().qvx); }
void BM_Load_HdrFile(benchmark::State& s) { Load(s, Inputs().hdr, Library::None, SomeHdrImage()); }
void BM_Load_ExrFile(benchmark::State& s) { Load(s, Inputs().exr, Library::Alone, SomeHdrImage()); }

// DDS and KTX of 8-bit RGBA texels: the floor copies an RGBA image.
void BM_Load_DdsRgbaFile(benchmark::State& s) {
  Load(s, GpuFileInputs().dds_rgba, Library::None, SomeRgbaImage());
}
void BM_Load_KtxRgbaFile(benchmark::State& s) {
  Load(s, GpuFileInputs().ktx_rgba, Library::None, SomeRgbaImage());
}

BENCHMARK(BM_Floor_Bmp24File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Bmp24File)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Rle8File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Rle8File)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_PngPhotoFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_PngNoiseFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_PngFlatFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Jpeg444File)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Jpeg420File)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_WebpFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_GifFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_TiffDeflateFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_TiffRawFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_TiffOneStripFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_QvxFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_QvxFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_DdsRgbaFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_KtxRgbaFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_HdrFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_ExrFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak resident memory of one texcube-convert run, in bytes, as GNU time
// reports it. Not from our own wait4: a child spawned from this process
// inherits its high-water mark (the benchmark holds the big pictures), and
// the kernel keeps that mark across exec. time's own child starts small.
double PeakRss(const std::vector<std::string>& args) {
  const std::string report = Inputs().bmp24 + ".rss";
  std::vector<std::string> command = {"/usr/bin/time", "-f", "%M", "-o", report, TEXCUBE_CONVERT};
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot run /usr/bin/time (Debian package time)");
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("texcube-convert failed");
  std::FILE* f = std::fopen(report.c_str(), "r");
  double kib = 0;
  if (f == nullptr || std::fscanf(f, "%lf", &kib) != 1) throw std::runtime_error("no report from time");
  std::fclose(f);
  ::unlink(report.c_str());
  return kib * 1024.0;
}

// Target: the run on the 24-bit file grows by at most the file's size plus
// the output's plus 16 MiB over the run that only prints its help.
void BM_ConvertPeakRss(benchmark::State& state) {
  const std::string input = Inputs().bmp24;
  const std::string output = input + ".out.qvx";
  double help = 0, convert = 0;
  for (auto _ : state) {
    help = PeakRss({"--help"});
    convert = PeakRss({input, output});
  }
  ::unlink(output.c_str());
  constexpr double kMiB = 1024.0 * 1024.0;
  const double budget = static_cast<double>(FileSize(input) + kImageBytes + 8) + 16 * kMiB;
  state.counters["help_MiB"] = help / kMiB;
  state.counters["convert_MiB"] = convert / kMiB;
  state.counters["growth_MiB"] = (convert - help) / kMiB;
  state.counters["budget_MiB"] = budget / kMiB;
  state.counters["within"] = convert - help <= budget ? 1 : 0;
}
BENCHMARK(BM_ConvertPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace texcube::bench

BENCHMARK_MAIN();
