// Which output names are written how: "-" is standard output whatever is
// there, a FIFO or a character device is written straight into, a regular
// file or a new name is replaced, anything else is refused.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "writing/output_kind.h"

namespace texcube::test {
namespace {

TEST(OutputKind, FromTheNameAndWhatItLeadsTo) {
  struct Case {
    std::string name;
    std::optional<mode_t> mode;
    OutputKind kind;
  } const cases[] = {
      {"-", std::nullopt, OutputKind::kStandardOutput},
      {"-", S_IFREG | 0644, OutputKind::kStandardOutput},
      {"-", S_IFDIR | 0755, OutputKind::kStandardOutput},
      {"./-", S_IFREG | 0644, OutputKind::kFile},
      {"new.png", std::nullopt, OutputKind::kFile},
      {"old.qvx", S_IFREG | 0600, OutputKind::kFile},
      {"pipe", S_IFIFO | 0644, OutputKind::kStream},
      {"/dev/null", S_IFCHR | 0666, OutputKind::kStream},
      {"folder.png", S_IFDIR | 0755, OutputKind::kRefused},
      {"/dev/sda", S_IFBLK | 0660, OutputKind::kRefused},
      {"socket.png", S_IFSOCK | 0755, OutputKind::kRefused},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOfOutput(c.name, c.mode), c.kind) << c.name << " " << (c.mode ? *c.mode : 0);
  }
}

TEST(OutputKind, ARefusedFileSaysWhatItIs) {
  EXPECT_EQ(FileTypeName(S_IFDIR | 0755), "a directory");
  EXPECT_EQ(FileTypeName(S_IFBLK | 0660), "a block device");
  EXPECT_EQ(FileTypeName(S_IFSOCK | 0755), "a socket");
}

}  // namespace
}  // namespace texcube::test
