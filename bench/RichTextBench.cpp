// Appending a chat line to a full view, which drops its oldest line for it.

#include "Platform/Engine/Log.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/QVGUI/Support/GuiFixture.h"

#include <benchmark/benchmark.h>

namespace {

// The closing line break ends a chat line with each append, so one call adds one line to the view.
constexpr std::string_view kLine = "#NAMELINK<STR:Mira>#: #COLORCOLOR_GOLD#看看 this #ITEMLINK<STR:Sword,ID:5>#\n";

void Append(benchmark::State& state, int lines)
{
    Engine::SetLogEcho(Engine::LogLevel::Warning);
    GuiFixture gui;
    auto* view = gui.Make<RDWnd2DRichEditCL>("chat", gui.Desktop(), 0, 0, 600, 300);
    view->SetMaxLineNum(lines);
    view->SetInputTotalLineNum(2 * lines);
    // Appends one line more than the limit, 101 for a limit of 100, so the view is already
    // dropping lines when the timing starts.
    for (int i = 0; i <= lines; ++i)
        view->AppendString(kLine);
    gui.Frame();
    for (auto _ : state)
        view->AppendString(kLine);
    // A view that stayed full counts one line above its limit, 101 for 100.
    if (view->GetCurLine() != lines + 1)
        state.SkipWithError("the view did not stay full");
}

}  // namespace

BENCHMARK_CAPTURE(Append, , 100)->Name("RichText/Append100");
BENCHMARK_CAPTURE(Append, , 1000)->Name("RichText/Append1000");
