// The worked solution saved as a file: PDF as printed pages (A4 with margins that printers leave
// blank, no printer needed; on squared or plain paper), PNG and SVG as the one sheet the window
// shows, each with the page's marking if it has one; and the pictures alone as PNG for the copied
// HTML.
#pragma once

#include <QByteArray>
#include <QPageLayout>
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

// The PDF's page: A4 upright, its margins such that the grid inside them is whole cells.
QPageLayout PdfPageLayout();

// The file's bytes; `paper` is the PDF's, the pictures are the sheet the window shows.
QByteArray PageFileBytes(const writeup::WorkedSolution& solution, PageFormat format,
                         const Marking& marking = {}, Paper paper = Paper::Squared);

// Pages of several documents, each from a new page, as a PDF on plain paper (a worksheet prints in
// black and white), or as PNG or SVG the documents one under another on one sheet.
QByteArray DocumentsFileBytes(const std::vector<writeup::WorkedSolution>& documents,
                              PageFormat format);

// The same written whole or not at all, as WritePageFile writes a page.
bool WriteDocumentsFile(const std::vector<writeup::WorkedSolution>& documents, PageFormat format,
                        const QString& path);

// Writes the file whole or not at all, as the command line does (files/staged_files.h): a link's
// target, in its mode. False when it cannot be written.
bool WritePageFile(const writeup::WorkedSolution& solution, PageFormat format, const QString& path,
                   const Marking& marking = {}, Paper paper = Paper::Squared);

// Each picture of the solution (the graph, the number line) drawn alone on its grid as a PNG,
// placed after its line, in the order of the lines.
std::vector<writeup::HtmlPicture> PagePictures(const writeup::WorkedSolution& solution);

}  // namespace morvela::ui
