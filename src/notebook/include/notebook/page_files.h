// The worked solution saved as a file: PDF as printed pages (A4, no printer needed), PNG and SVG
// as the one sheet the window shows, each with the page's marking if it has one; and the pictures
// alone as PNG for the copied HTML.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "notebook/writeup_page.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/render/html_text.h"
#include "ui/notebook_module.h"

namespace morvela::ui {

// Resolutions of the files.
inline constexpr int kPdfDpi = 300;
inline constexpr int kPngDpi = 150;
inline constexpr int kSvgDpi = 96;

// The file's bytes.
QByteArray PageFileBytes(const writeup::WorkedSolution& solution, PageFormat format,
                         const Marking& marking = {});

// Writes the file whole or not at all, as the command line does (files/staged_files.h): a link's
// target, in its mode. False when it cannot be written.
bool WritePageFile(const writeup::WorkedSolution& solution, PageFormat format, const QString& path,
                   const Marking& marking = {});

// Each picture of the solution (the graph, the number line) drawn alone on its grid as a PNG,
// placed after its line, in the order of the lines.
std::vector<writeup::HtmlPicture> PagePictures(const writeup::WorkedSolution& solution);

}  // namespace morvela::ui
