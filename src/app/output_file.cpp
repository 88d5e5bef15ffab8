#include "output_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace morvela::app {
namespace {

bool WriteTo(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
           std::fflush(file) == 0 && !std::ferror(file);
}

// A name beside `path` that no file has: the file is made with it, exclusively («x»).
std::FILE* NewFileBeside(const std::string& path, std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[16];
        const auto end = std::to_chars(suffix, suffix + sizeof suffix, random(), 16).ptr;
        name = path + ".morvela-" + std::string(suffix, end);
        if (std::FILE* file = std::fopen(name.c_str(), "wbx")) {
            return file;
        }
    }
    return nullptr;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        return WriteTo(stdout, bytes);
    }
    std::string name;
    std::FILE* file = NewFileBeside(path, name);
    if (file == nullptr) {
        return false;
    }
    const bool written = WriteTo(file, bytes);
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (written && closed) {
        std::filesystem::rename(std::filesystem::path(name), std::filesystem::path(path), error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(std::filesystem::path(name), error);
    return false;
}

}  // namespace morvela::app
