// A fresh folder that is removed with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

class TempFolder {
public:
    TempFolder() { mkdtemp(path_.data()); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Empty for a missing file.
    std::string Read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(File(name)).rdbuf()).str();
    }
    void Write(const std::string& name, const std::string& bytes) const { std::ofstream(File(name)) << bytes; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "brandelor-XXXXXX";
};

}  // namespace engine
