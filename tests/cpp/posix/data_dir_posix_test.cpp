// Where the Linux build keeps the user's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "base/data_dir.h"
#include "platform/platform.h"
#include "tests/cpp/test_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the test's length.
class EnvVar {
 public:
  // Records whether the variable existed and its old value before changing it; a null value unsets
  // the variable.
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) old_ = old;
    had_ = old != nullptr;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Restores the earlier state exactly: resets the old value, or removes a variable that did not
  // exist before.
  ~EnvVar() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(DataDir, AHomeWithoutLocalShareGetsOneAndAPrivateFolder) {
  TestDir home;
  // With both other variables unset, HOME alone decides the base, and a missing .local/share under
  // it is created.
  EnvVar a("LOCALAPPDATA", nullptr), b("XDG_DATA_HOME", nullptr), c("HOME", home.path().c_str());
  fs::path share = home.path() / ".local" / "share";
  EXPECT_EQ(platform::dataBase(), share);
  EXPECT_TRUE(fs::is_directory(share));
  fs::path data = dataDir();
  EXPECT_EQ(data, share / "Perdix" / "Lavora");
  struct stat st {};
  ASSERT_EQ(stat(data.c_str(), &st), 0);
  // The data folder is made owner-only, mode 0700.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(DataDir, WithoutAHomeFolderTheTemporaryFolderStands) {
  TestDir dir;
  // HOME names a folder that does not exist, so the temporary directory is used instead, and the
  // missing home is not created.
  EnvVar a("LOCALAPPDATA", nullptr), b("XDG_DATA_HOME", nullptr), c("HOME", (dir.path() / "yok").c_str());
  EXPECT_EQ(platform::dataBase(), fs::temp_directory_path());
  EXPECT_FALSE(fs::exists(dir.path() / "yok"));
}
