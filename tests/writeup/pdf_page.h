// A printed PDF read back with poppler's tools: the words and their boxes (pdftotext -bbox), each
// character's place within its word, the horizontal rules and the pictures as they are drawn
// (pdftocairo -svg). Points, from the top left corner of the first page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvela::pdf {

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double Middle() const { return (top + bottom) / 2; }
    double Height() const { return bottom - top; }
};

struct Glyph {
    std::string text;  // one character, UTF-8
    double left = 0;   // its origin
    double right = 0;  // the next character's origin, or the word's end
};

struct Word {
    std::string text;
    Box box;
    std::vector<Glyph> glyphs;  // empty when the drawn glyphs could not be told apart
};

struct Rule {  // a horizontal line: a border or an underline
    double left = 0;
    double right = 0;
    double y = 0;
};

struct Picture {
    Box box;
    int pixelsWide = 0;
    int pixelsHigh = 0;
};

struct Page {
    int pages = 0;  // of the document
    std::vector<Word> words;
    std::vector<Rule> rules;
    std::vector<Picture> pictures;
};

// Runs a shell command under a time limit; true when it exited with 0.
bool Run(const std::string& command, int seconds);

// The first page of `pdf`. Throws std::runtime_error when a tool fails.
Page ReadFirstPage(const std::filesystem::path& pdf);

}  // namespace morvela::pdf
