/*
 * Collects the lines of a stream that hold tasks into one text. It stops on the first line past
 * the reader's bound, once more than kMaxTasks tasks are counted, or at the end or failure of the
 * stream.
 */
#include "task_input.h"

#include <variant>

#include "app_texts.h"
#include "line_reader.h"
#include "solver/exact/big_number.h"
#include "solver/writeup/typed_equation.h"
#include "solver/writeup/typed_tasks.h"

namespace morvela::app {

TaskInput ReadTaskInput(std::FILE* in) {
    TaskInput input;
    LineReader lines(in);
    InputLine line;
    std::size_t tasks = 0;
    // The check comes before each line, so the kept text can pass kMaxTasks by at most the tasks
    // of one line.
    while (tasks <= writeup::kMaxTasks && lines.Next(line)) {
        if (line.cut) {
            // Past the reader's cap whatever the rest holds: refused as the reader refuses it.
            const auto refused = writeup::ComposeTypedEquation(line.text);
            input.status = kSomeEquationNotRead;
            input.message = texts::Fill(
                texts::kLineMessage,
                {IntText(BigInt(line.number)), std::get<equation::ReadError>(refused).message});
            return input;
        }
        const std::size_t more = writeup::SplitTasks(line.text).size();
        if (more > 0) {
            tasks += more;
            input.text += line.text + "\n";
        }
    }
    // On a read error, the text read so far stays in input, but the status marks the failure.
    if (lines.Failed()) {
        input.status = kInputFailed;
        input.message = texts::kPageInputFailed;
    }
    return input;
}

}  // namespace morvela::app
