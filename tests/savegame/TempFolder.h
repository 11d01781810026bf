#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace tsifrel {

// A fresh empty folder under the system's temporary folder, removed with everything in it when
// the object goes.
class TempFolder {
 public:
  TempFolder() {
    std::random_device entropy;
    Folder_ = std::filesystem::temp_directory_path() /
              ("tsifrel-savegame-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(Folder_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return Folder_; }

 private:
  std::filesystem::path Folder_;
};

}  // namespace tsifrel
