#pragma once

#include <memory>
#include <string>

#include "writing/output.h"
#include "writing/output_kind.h"

namespace texcube {

// The output that writes name the way its kind asks: standard output, the
// stream itself, or an atomic replacement of the file. A refused kind throws
// WriteError, never opens anything.
std::unique_ptr<Output> OpenOutput(const std::string& name, OutputKind kind);

}  // namespace texcube
