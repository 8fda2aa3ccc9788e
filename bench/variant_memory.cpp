// The memory a variant takes, from which the analyzer's variant limit is
// derived (forecasting/analysis/variant_count.h): heap bytes per variant
// after building a list, and after analysing a series with it.
//
//   variant_memory FILE
//
// Prints, for the classic families and for the fuzzy ones (both trend kinds
// each), the number of variants and the bytes per variant built and
// analysed on FILE (a series file; its length decides the analysed figure).
// The best-forecast file is written next to FILE.

#include <malloc.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/settings.h"
#include "numerics/text/replacing_file.h"

namespace {

struct QuietSettings : norva::data::Settings {
    void setGauge(int, int) override { }
    void watchGUI() override { }
};

std::size_t heap_bytes()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void measure(const char* what, QuietSettings& s, const char* file)
{
    const std::size_t before = heap_bytes();
    auto analyzer = std::make_unique<norva::data::DataAnalyzer>(&s, 12);
    const double count = double(analyzer->globalResults.size());
    const std::size_t built = heap_bytes();
    // The progress dots are not wanted here.
    std::ostringstream dots;
    std::streambuf* out = std::cout.rdbuf(dots.rdbuf());
    analyzer->analyze(file);
    std::cout.rdbuf(out);
    const std::size_t analysed = heap_bytes();
    std::printf("%s: %.0f variants, %.0f bytes each built, %.0f analysed\n", what, count,
                double(built - before) / count, double(analysed - before) / count);
}

} // namespace

int main(int argc, char** argv)
{
    ignoreFileSizeSignal(); // a file-size limit fails the write as "File too large"
    if (argc != 2) {
        std::cerr << "usage: variant_memory FILE\n";
        return 2;
    }
    QuietSettings s;
    s.linguisticNew = s.linguisticIndependent = false;
    s.invTrend = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
    measure("classic families", s, argv[1]);

    QuietSettings f;
    f.linguisticOld = f.avgTrend = true;
    measure("fuzzy families", f, argv[1]);
    return 0;
}
