/*
 * Writes a single line to stderr, prefixed with the application's title.
 */
#include "app/commands/report_status.h"

#include <cstdio>

#include "app/window/app_title.h"

namespace texcube {

void ReportStatus(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", kAppTitle, line.c_str());
}

}  // namespace texcube
