// Feeds files to a fuzz target's LLVMFuzzerTestOneInput without libFuzzer,
// so a seed corpus runs as an ordinary test in every build (and under the
// sanitizers in theirs). Arguments are files or directories of files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg(argv[i]);
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        if (!entry.is_regular_file()) continue;
        Replay(entry.path());
        ++replayed;
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      Replay(arg);
      ++replayed;
    } else {
      std::cerr << argv[i] << ": no such file or directory\n";
      return 1;
    }
  }
  std::cout << "replayed " << replayed << " inputs\n";
  // An empty corpus would pass without testing anything.
  return replayed > 0 ? 0 : 1;
}
