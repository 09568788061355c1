/*
 * Builds on mkdtemp under the system's temp path; when that fails, path_ stays empty and the
 * destructor removes nothing.
 */
#include "support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "petanque-test-XXXXXX").string();
  if (char* made = mkdtemp(tmpl.data())) path_ = made;
}

TempDir::~TempDir() {
  // With ec, a failed removal is reported there rather than thrown out of the destructor.
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void TempDir::Keep(const char* what) const {
  const std::filesystem::path kept = path_.string() + "-kept";
  std::filesystem::copy(path_, kept, std::filesystem::copy_options::recursive);
  std::printf("%s kept in %s\n", what, kept.c_str());
}

}  // namespace testing_support
