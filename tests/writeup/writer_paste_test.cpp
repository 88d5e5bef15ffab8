// The copied solution as LibreOffice Writer lays it out. Writer takes a paste of text/html
// through its HTML import, the reader behind the "HTML (StarWriter)" filter, into a text
// document; this test imports the clipboard's HTML of real write-ups with that filter, prints
// them to PDF and reads the page back with poppler's tools. Writer must be installed
// (libreoffice-writer-nogui, which scripts/setup installs): without it the test fails.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pdf_page.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "support/composed.h"

namespace morvela::writeup {
namespace {

namespace fs = std::filesystem;
using Texts = std::array<std::string_view, 3>;

// 40 × 20 pixels of red: the picture a caller adds.
const unsigned char kRedPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x14, 0x08, 0x02, 0x00, 0x00, 0x00, 0x70, 0x24, 0xe8,
    0xec, 0x00, 0x00, 0x00, 0x23, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xcd, 0xb1, 0x0d, 0x00,
    0x00, 0x08, 0xc0, 0xa0, 0xfe, 0xff, 0xb4, 0x9e, 0xe1, 0x20, 0x09, 0x3b, 0x4d, 0x9d, 0x48, 0x2c,
    0x16, 0x8b, 0xc5, 0x62, 0xb1, 0xf8, 0x4f, 0xbc, 0x7d, 0xfa, 0x1d, 0x0e, 0xa2, 0x1e, 0x87, 0x3d,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
constexpr int kPictureWidth = 160;  // CSS pixels, 0.75 pt each
constexpr int kPictureHeight = 80;

struct Document {
    const char* name;
    Texts texts;
    std::optional<std::size_t> pictureAfter;
};

const Document kDocuments[] = {
    {"two-irrational-roots", {"3", "-2", "-4"}, {}},  // exact form, second formula, Vieta
    {"rational-pair", {"2", "3", "-5"}, {}},
    {"fraction-coefficients", {"1/2", "-1/3", "-1"}, {}},
    {"no-roots", {"1", "2", "5"}, {}},
    {"with-picture", {"2", "3", "-5"}, 2},
};

struct Printed {
    const Document* document;
    WorkedSolution solution;
    pdf::Page page;
};

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// ---- What the write-up says should stand where -------------------------------------------

enum Level { kUpper, kMiddle, kLower };  // numerators, the line itself, denominators

std::size_t Length(std::string_view utf8) {
    return std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
}

// Text as the PDF's words give it: no blanks.
std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            continue;
        }
        if (text.substr(i, 2) == "\u00A0") {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

struct RadicalSpot {
    Level signLevel;
    std::size_t sign;  // character index in its level's text
    Level barLevel;    // where the radicand's characters under the bar stand
    std::size_t from;
    std::size_t to;
};

struct Expected {
    std::array<std::string, 3> levels;
    bool twoStoreys = false;
    std::vector<RadicalSpot> radicals;
};

bool HasFraction(const Runs& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const Run& run) { return run.kind == Run::Kind::Fraction; });
}

void Walk(const Runs& runs, Level level, Expected& expected) {
    for (const Run& run : runs) {
        switch (run.kind) {
            case Run::Kind::Text:
                expected.levels[level] += WithoutBlanks(run.text);
                break;
            case Run::Kind::Fraction:
                // A fraction inside a fraction gets a table of its own; the write-ups printed
                // here have none.
                if (level == kMiddle) {
                    expected.twoStoreys = true;
                    Walk(run.upper, kUpper, expected);
                    Walk(run.lower, kLower, expected);
                } else {
                    Walk(run.upper, level, expected);
                    Walk(run.lower, level, expected);
                }
                break;
            case Run::Kind::Radical: {
                RadicalSpot spot{level, Length(expected.levels[level]), level, 0, 0};
                expected.levels[level] += "\u221A";
                // Over a fraction the bar covers the numerator.
                if (level == kMiddle && HasFraction(run.upper)) {
                    spot.barLevel = kUpper;
                }
                spot.from = Length(expected.levels[spot.barLevel]);
                Walk(run.upper, level, expected);
                spot.to = Length(expected.levels[spot.barLevel]);
                expected.radicals.push_back(spot);
                break;
            }
        }
    }
}

Expected Expect(const Line& line) {
    Expected expected;
    Walk(line.runs, kMiddle, expected);
    return expected;
}

// ---- What the page shows ------------------------------------------------------------------

struct Row {  // the words at one height
    double middle = 0;
    std::vector<const pdf::Word*> words;  // left to right

    std::string Text() const {
        std::string text;
        for (const pdf::Word* word : words) {
            text += WithoutBlanks(word->text);
        }
        return text;
    }
    // Each character's place; empty when a word's glyphs could not be told apart.
    std::vector<pdf::Glyph> Glyphs() const {
        std::vector<pdf::Glyph> glyphs;
        for (const pdf::Word* word : words) {
            if (word->glyphs.empty()) {
                return {};
            }
            glyphs.insert(glyphs.end(), word->glyphs.begin(), word->glyphs.end());
        }
        return glyphs;
    }
};

struct Band {  // the rows of one written line, top to bottom
    std::vector<Row> rows;
    double top = 1e9;
    double bottom = 0;

    std::string Text() const {
        std::string text;
        for (const Row& row : rows) {
            text += (text.empty() ? "" : " / ") + row.Text();
        }
        return text;
    }
};

double WordHeight(const pdf::Page& page) {
    std::vector<double> heights;
    for (const pdf::Word& word : page.words) {
        heights.push_back(word.box.Height());
    }
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

// Words whose middles lie within 0.7 of a line's height of each other belong to one written
// line (a numerator, the text beside it and the denominator lie about half a line apart; two
// written lines a whole line or more); within it, each height a fifth of a line from the next is
// a row of its own.
std::vector<Band> Bands(const pdf::Page& page) {
    std::vector<const pdf::Word*> words;
    for (const pdf::Word& word : page.words) {
        words.push_back(&word);
    }
    std::sort(words.begin(), words.end(),
              [](const auto* a, const auto* b) { return a->box.Middle() < b->box.Middle(); });
    const double height = WordHeight(page);
    std::vector<Band> bands;
    double last = -1e9;
    for (const pdf::Word* word : words) {
        double middle = word->box.Middle();
        if (middle - last > 0.7 * height) {
            bands.emplace_back();
        }
        Band& band = bands.back();
        if (band.rows.empty() || middle - last > 0.2 * height) {
            band.rows.emplace_back();
        }
        band.rows.back().words.push_back(word);
        band.top = std::min(band.top, word->box.top);
        band.bottom = std::max(band.bottom, word->box.bottom);
        last = middle;
    }
    for (Band& band : bands) {
        for (Row& row : band.rows) {
            std::sort(row.words.begin(), row.words.end(),
                      [](const auto* a, const auto* b) { return a->box.left < b->box.left; });
            double sum = 0;
            for (const pdf::Word* word : row.words) {
                sum += word->box.Middle();
            }
            row.middle = sum / row.words.size();
        }
    }
    return bands;
}

const Row* RowOf(const Band& band, const Expected& expected, Level level) {
    if (!expected.twoStoreys) {
        return level == kMiddle && band.rows.size() == 1 ? &band.rows[0] : nullptr;
    }
    return band.rows.size() == 3 ? &band.rows[level] : nullptr;
}

// ---- Writer, once for all the cases -------------------------------------------------------

class WriterPaste : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        try {
            printed_ = Print();
        } catch (const std::exception& error) {
            failure_ = error.what();
        }
    }
    void SetUp() override { ASSERT_TRUE(failure_.empty()) << failure_; }

    static std::vector<Printed> Print();

    static inline std::vector<Printed> printed_;
    static inline std::string failure_;
};

// Imports every document in one run of Writer, with a profile of its own so that runs side by
// side do not share one, and keeps the PDFs and a picture of the first page beside the test.
std::vector<Printed> WriterPaste::Print() {
    if (!pdf::Run("sh -c 'command -v soffice' >/dev/null", 10)) {
        throw std::runtime_error(
            "LibreOffice Writer (soffice) is not installed: the package libreoffice-writer-nogui "
            "gives it, and scripts/setup installs it");
    }
    std::string pattern = (fs::temp_directory_path() / "morvela-writer-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no temporary folder");
    }
    const fs::path work = pattern;
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove_all(path); }
    } cleanup{work};

    std::vector<Printed> printed;
    std::string inputs;
    for (const Document& document : kDocuments) {
        WorkedSolution solution = *testing::ComposedFor(document.texts);
        std::vector<HtmlPicture> picture;
        if (document.pictureAfter) {
            picture.push_back(HtmlPicture{std::string(std::begin(kRedPng), std::end(kRedPng)),
                                          kPictureWidth, kPictureHeight, *document.pictureAfter,
                                          "красный прямоугольник"});
        }
        const fs::path html = work / (std::string(document.name) + ".html");
        std::ofstream(html, std::ios::binary) << RenderHtml(solution, picture);
        inputs += " " + Quoted(html);
        printed.push_back({&document, std::move(solution), {}});
    }
    const fs::path log = work / "soffice.log";
    if (!pdf::Run("soffice --headless --norestore -env:UserInstallation=file://" +
                      (work / "profile").string() +
                      " --infilter='HTML (StarWriter)' --convert-to pdf --outdir " + Quoted(work) +
                      inputs + " >" + Quoted(log) + " 2>&1",
                  240)) {
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        throw std::runtime_error("soffice failed or took longer than 4 minutes:\n" + text.str());
    }
    const fs::path kept = MORVELA_WRITER_PASTE_DIR;
    fs::create_directories(kept);
    for (Printed& p : printed) {
        const fs::path pdf = work / (std::string(p.document->name) + ".pdf");
        if (!fs::exists(pdf)) {
            throw std::runtime_error("Writer wrote no " + pdf.filename().string());
        }
        p.page = pdf::ReadFirstPage(pdf);
        fs::copy_file(pdf, kept / pdf.filename(), fs::copy_options::overwrite_existing);
    }
    pdf::Run("pdftoppm -r 100 -png -singlefile " +
                 Quoted(kept / (std::string(kDocuments[0].name) + ".pdf")) + " " +
                 Quoted(kept / kDocuments[0].name),
             60);
    return printed;
}

std::string Where(const Printed& p, std::size_t line) {
    return std::string(p.document->name) + ", line " + std::to_string(line + 1) + " «" +
           LinearText(p.solution.lines[line].runs) + "»";
}

// Every written line is one line of the page, and on it the numerators, the text beside the
// fractions and the denominators each stay on one row: a cell that wrapped would put some of its
// characters on a row of their own.
TEST_F(WriterPaste, EachWrittenLineStaysOneLine) {
    for (const Printed& p : printed_) {
        const std::vector<Band> bands = Bands(p.page);
        std::string shown;
        for (const Band& band : bands) {
            shown += "\n  " + band.Text();
        }
        ASSERT_EQ(bands.size(), p.solution.lines.size()) << p.document->name << ":" << shown;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Expected expected = Expect(p.solution.lines[i]);
            const std::size_t rows = expected.twoStoreys ? 3 : 1;
            ASSERT_EQ(bands[i].rows.size(), rows) << Where(p, i) << ": " << bands[i].Text();
            for (Level level : {kUpper, kMiddle, kLower}) {
                const Row* row = RowOf(bands[i], expected, level);
                EXPECT_EQ(row ? row->Text() : "", expected.levels[level])
                    << Where(p, i) << ", row " << level;
            }
        }
    }
}

// «x =», «= 1.535184», «≈ -0,8685171», «— верно», «;»: the text beside a fraction stands level
// with its bar, halfway between the numerators' and the denominators' middles.
TEST_F(WriterPaste, TextBesideAFractionIsCentredOnTheBar) {
    for (const Printed& p : printed_) {
        const std::vector<Band> bands = Bands(p.page);
        ASSERT_EQ(bands.size(), p.solution.lines.size()) << p.document->name;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Expected expected = Expect(p.solution.lines[i]);
            if (!expected.twoStoreys) {
                continue;
            }
            ASSERT_EQ(bands[i].rows.size(), 3u) << Where(p, i);
            const double upper = bands[i].rows[kUpper].middle;
            const double middle = bands[i].rows[kMiddle].middle;
            const double lower = bands[i].rows[kLower].middle;
            EXPECT_LT(upper, middle) << Where(p, i);
            EXPECT_LT(middle, lower) << Where(p, i);
            EXPECT_NEAR(middle, (upper + lower) / 2, 1.5) << Where(p, i);
        }
    }
}

// Each radical's bar starts where its sign ends and runs over the whole radicand. Past it, the
// bar goes on under the blank that ends the radicand's cell and the room Writer gives a column
// beyond its text (about a point and a half here), and no further: not over the next character.
// No other bar stands over any text.
TEST_F(WriterPaste, RadicalBarSpansItsRadicand) {
    for (const Printed& p : printed_) {
        const std::vector<Band> bands = Bands(p.page);
        ASSERT_EQ(bands.size(), p.solution.lines.size()) << p.document->name;
        const double blank = 0.3 * WordHeight(p.page);  // a little more than a space
        const double room = 1.5;
        std::vector<const pdf::Rule*> matched;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Expected expected = Expect(p.solution.lines[i]);
            for (const RadicalSpot& spot : expected.radicals) {
                const Row* signRow = RowOf(bands[i], expected, spot.signLevel);
                const Row* barRow = RowOf(bands[i], expected, spot.barLevel);
                ASSERT_TRUE(signRow && barRow) << Where(p, i);
                const std::vector<pdf::Glyph> signs = signRow->Glyphs();
                const std::vector<pdf::Glyph> glyphs = barRow->Glyphs();
                ASSERT_LT(spot.sign, signs.size()) << Where(p, i) << ": glyphs not found";
                ASSERT_LE(spot.to, glyphs.size()) << Where(p, i) << ": glyphs not found";
                const pdf::Glyph& sign = signs[spot.sign];
                ASSERT_EQ(sign.text, "\u221A") << Where(p, i);
                const double left = glyphs[spot.from].left;
                const double right = glyphs[spot.to - 1].right;
                double top = 1e9;
                for (const pdf::Word* word : barRow->words) {
                    top = std::min(top, word->box.top);
                }
                const pdf::Rule* bar = nullptr;
                double overlap = 0;
                for (const pdf::Rule& rule : p.page.rules) {
                    double common = std::min(rule.right, right) - std::max(rule.left, left);
                    if (rule.y > top - 3 && rule.y < top + 2 && common > overlap) {
                        bar = &rule;
                        overlap = common;
                    }
                }
                ASSERT_TRUE(bar) << Where(p, i) << ": no bar over the radicand";
                EXPECT_GE(bar->left, sign.right - 1.0) << Where(p, i) << ": over the sign";
                EXPECT_LE(bar->left, left + 0.5) << Where(p, i) << ": radicand's start uncovered";
                EXPECT_GE(bar->right, right - 0.5) << Where(p, i) << ": radicand's end uncovered";
                EXPECT_LE(bar->right, right + blank + room) << Where(p, i) << ": past the radicand";
                matched.push_back(bar);
            }
            // Any other bar above the top row's middle would stand over text.
            for (const pdf::Rule& rule : p.page.rules) {
                bool inBand = rule.y > bands[i].top - 3 && rule.y < bands[i].rows.front().middle;
                if (inBand && std::find(matched.begin(), matched.end(), &rule) == matched.end()) {
                    ADD_FAILURE() << Where(p, i) << ": a bar from " << rule.left << " to "
                                  << rule.right << " stands over text";
                }
            }
        }
    }
}

// A line of fractions as the printed page stacks it, row by row: the numerators, the text
// between them, the denominators («x²x / −−1=0 / 23» for x²/2 − x/3 − 1 = 0).
std::string StackedText(const Runs& runs) {
    std::string upper, middle, lower;
    for (const Run& run : runs) {
        if (run.kind == Run::Kind::Fraction) {
            upper += LinearText(run.upper);
            lower += LinearText(run.lower);
        } else {
            middle += LinearText({run});
        }
    }
    if (upper.empty()) {
        return WithoutBlanks(middle);
    }
    return WithoutBlanks(upper) + " / " + WithoutBlanks(middle) + " / " + WithoutBlanks(lower);
}

TEST_F(WriterPaste, EquationComesFirstAndTheSolutionFitsOnePage) {
    for (const Printed& p : printed_) {
        EXPECT_EQ(p.page.pages, 1) << p.document->name;
        const std::vector<Band> bands = Bands(p.page);
        ASSERT_FALSE(bands.empty()) << p.document->name;
        ASSERT_EQ(p.solution.lines.front().role, LineRole::Equation);
        EXPECT_EQ(bands.front().Text(), StackedText(p.solution.lines.front().runs))
            << p.document->name;
    }
}

// The picture shows where it was put, at the size it was given.
TEST_F(WriterPaste, PictureShowsAfterItsLine) {
    for (const Printed& p : printed_) {
        const auto after = p.document->pictureAfter;
        if (!after) {
            EXPECT_TRUE(p.page.pictures.empty()) << p.document->name;
            continue;
        }
        ASSERT_EQ(p.page.pictures.size(), 1u) << p.document->name;
        const pdf::Picture& picture = p.page.pictures.front();
        EXPECT_EQ(picture.pixelsWide, 40);
        EXPECT_EQ(picture.pixelsHigh, 20);
        EXPECT_NEAR(picture.box.right - picture.box.left, kPictureWidth * 0.75, 1.0);
        EXPECT_NEAR(picture.box.bottom - picture.box.top, kPictureHeight * 0.75, 1.0);
        const std::vector<Band> bands = Bands(p.page);
        ASSERT_EQ(bands.size(), p.solution.lines.size()) << p.document->name;
        EXPECT_GT(picture.box.top, bands[*after].bottom);
        EXPECT_LT(picture.box.bottom, bands[*after + 1].top);
    }
}

}  // namespace
}  // namespace morvela::writeup
