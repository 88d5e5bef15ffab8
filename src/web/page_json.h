// What the page asks of the solver, as values in and JSON out, so that the page's script and the
// WebAssembly module share nothing but text. A typed text and the optional parts give the page:
// each line as the HTML the command line's --html writes and as the words a screen reader says,
// the graph and the number line as SVG with their descriptions, the plain text and the HTML
// document Copy puts on the clipboard, the remarks on how the text was read and which parts do
// not apply; or the reader's message and the piece of the text it is about. And the pupil's own
// solution checked line by line, as morvela --check checks it (check_json.cpp), and a worksheet
// as morvela --worksheet makes it (sheet_json.cpp). Drawing, typing and remembering are the
// page's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/writeup/writeup_options.h"

namespace morvela::web {

// The optional parts as bits: bit i is writeup::kOptionalParts[i], the bit after them the graph.
writeup::WriteupOptions OptionsOf(std::uint32_t parts);

// {"parts":[{"name":…,"caption":…,"bit":…},…]}: the switches the page offers, in order.
std::string PartsJson();

// {"ok":true,"lines":[…],"text":…,"html":…,"understood":[…],"notApplying":{name: why}}
// or {"ok":false,"message":…,"from":…,"to":…}, from and to counted in UTF-16 code units of
// the text, as the page's script counts.
std::string PageJson(std::string_view text, std::uint32_t parts);

// The pupil's text split into solutions at blank lines, as morvela --check splits a file, each
// checked: {"solutions":[…]}, each {"ok":true,"task":…,"lines":[{"text":…,"mark":"right"|
// "wrong"|"notJudged","explanation":[…]},…],"firstWrong":i or null,"right":…,"verdict":…}, the
// explanation given for the first wrong line only, or {"ok":false,"message":…} when the solution
// cannot be checked (no task, a task that does not read). No solutions for a blank text.
std::string CheckJson(std::string_view text);

// The worksheet's choices: {"kinds":[{"name":…,"title":…,"builds":…},…],"roots":[{"name":…,
// "caption":…},…],"maxVariants":…,"maxTasks":…}, in the order --worksheet's help lists them.
std::string SheetChoicesJson();

// The worksheet as morvela --worksheet KINDS --variants N --seed SEED --roots ROOTS [--solutions]
// makes it, the kinds as it reads them («full:3,fractional»): {"ok":true,"text":…,"html":…}, the
// text it writes and the lines of the HTML it writes with --html; or {"ok":false,"message":…}.
std::string SheetJson(std::string_view kinds, std::uint32_t variants, std::string_view seed,
                      std::string_view roots, bool solutions);

// Microseconds a page of the text takes on average over `repetitions` (at least 1), everything
// PageJson does included.
double PageMicroseconds(std::string_view text, std::uint32_t parts, int repetitions);

}  // namespace morvela::web
