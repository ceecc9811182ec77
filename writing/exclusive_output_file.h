#pragma once

#include <cstddef>
#include <string>

#include "writing/output.h"
#include "writing/temporary_file.h"

namespace texcube {

// A regular file that takes only a name nothing has yet, so two writers
// picking the same name never replace each other's file: the second hears
// that the name is taken and can try another. The bytes go to a temporary
// file beside first_name (first_name.tmp-XXXXXX); Commit() ends them and
// TakeName() then puts the complete file under a name. The file gets 0666
// less the umask. Destroying it removes the temporary file. Errors throw
// WriteError naming first_name, or the name being taken.
class ExclusiveOutputFile : public Output {
 public:
  explicit ExclusiveOutputFile(const std::string& first_name);

  void Write(const void* data, std::size_t size) override;
  // Ends the bytes; the file has no name yet.
  void Commit() override;
  // After Commit(), once it is true: the file is now at path, unless
  // anything is there already (a file, a folder, a link even if dangling),
  // which is left as it is and gives false. path is beside first_name.
  bool TakeName(const std::string& path);
  const std::string& name() const override { return first_name_; }

 private:
  bool TakeNameWithoutLinks(const std::string& path);

  std::string first_name_;
  TemporaryFile temporary_;
};

}  // namespace texcube
