/*
 * Writes each page to its output. Files are staged beside their targets and committed together. A
 * page for «-» is remembered and written to standard output before the commit, so a failed write
 * there returns before Commit, and no target takes a staged file.
 */
#include "output_file.h"

#include <cstdio>
#include <string_view>

#include "app_texts.h"
#include "files/staged_files.h"

namespace morvela::app {
namespace {

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool WriteStandardOutput(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0 && !std::ferror(stdout);
}

}  // namespace

std::string WritePages(const std::vector<PageOutput>& outputs,
                       const std::vector<QByteArray>& pages) {
    files::StagedFiles staged;
    const QByteArray* standardOutput = nullptr;
    // Indexing outputs[i] needs outputs to hold at least as many entries as pages.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string& path = outputs[i].path;
        if (pages[i].isEmpty()) {
            return std::string(texts::kPageNotDrawn);
        }
        if (path == "-") {
            // When several outputs are «-», only the last such page is written.
            standardOutput = &pages[i];
        } else if (!staged.Stage(path, View(pages[i]))) {
            return texts::Fill(texts::kCannotWrite, {path});
        }
    }
    if (standardOutput != nullptr && !WriteStandardOutput(View(*standardOutput))) {
        return std::string(texts::kOutputFailed);
    }
    if (const std::optional<std::string> failed = staged.Commit()) {
        return texts::Fill(texts::kCannotWrite, {*failed});
    }
    return {};
}

}  // namespace morvela::app
