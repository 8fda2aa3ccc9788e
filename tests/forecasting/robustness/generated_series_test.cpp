// Odd series through the whole analysis: every length from 0 to 200, a few
// near the reader's limit of 1000 and the lengths around validation +
// testing, in shapes that break naive arithmetic (constant, zeros, negative,
// alternating sign, one huge value, many digits). The analysis must return
// normally, never rank a NaN variant best, and leave a best-forecast file
// whose blocks read back.

#include "forecasting/analysis/data_analyzer.h"
#include "numerics/text/decimal_point.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace norva::data;

namespace {

enum class Shape { Seasonal, Constant, Zeros, Negative, Alternating, OneHuge, ManyDigits };
const Shape shapes[] = {Shape::Seasonal,    Shape::Constant, Shape::Zeros,     Shape::Negative,
                        Shape::Alternating, Shape::OneHuge,  Shape::ManyDigits};
const char* shape_name(Shape s)
{
    const char* names[]
        = {"seasonal", "constant", "zeros", "negative", "alternating", "onehuge", "manydigits"};
    return names[static_cast<int>(s)];
}

// Deterministic on every platform: the engine's raw output, not a
// distribution, makes the noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : gen_(seed) { }
    double operator()() { return gen_() / 4294967296.0 - 0.5; }

private:
    std::mt19937 gen_;
};

std::vector<double> generate(Shape shape, unsigned n, Noise& noise)
{
    const double pi = 3.141592653589793;
    std::vector<double> v(n);
    for (unsigned i = 0; i < n; ++i) {
        const double season = 10 * std::sin(2 * pi * i / 12);
        switch (shape) {
        case Shape::Seasonal:
            v[i] = 100 + season + 2 * noise();
            break;
        case Shape::Constant:
            v[i] = 42.5;
            break;
        case Shape::Zeros:
            v[i] = 0;
            break;
        case Shape::Negative:
            v[i] = -(60 + season + 2 * noise());
            break;
        case Shape::Alternating:
            v[i] = (i % 2 ? -1 : 1) * (5 + noise());
            break;
        case Shape::OneHuge:
            v[i] = i == n / 2 ? 1e300 : 100 + season;
            break;
        case Shape::ManyDigits:
            v[i] = 1234.5678901234567 + 0.12345678901234567 * i + noise() * 1e-9;
            break;
        }
    }
    return v;
}

// The settings record of the dialog with no-op callbacks.
struct QuietSettings : Settings {
    void setGauge(int, int) override { }
    void watchGUI() override { }
};

// Every family switched on, with narrow ranges so that the whole table
// stays quick under the sanitizers.
QuietSettings every_family(int testing)
{
    QuietSettings s;
    s.testingLength = testing;
    s.invTrend = s.avgTrend = true;
    s.linear = s.winters = s.secondOrder = true;
    s.additive = s.multiplicative = true;
    s.seasonFrom = 1;
    s.seasonTo = 2;
    s.secondOrderFrom = 1;
    s.secondOrderTo = 1;
    s.periodFrom = 4;
    s.periodTo = 6;
    s.linguisticOld = s.linguisticNew = s.linguisticIndependent = true;
    s.ruleInputsFrom = 1;
    s.ruleInputsTo = 2;
    s.valueLagTo = 1;
    s.differenceLagTo = 1;
    s.secondDifferenceLagTo = 0;
    s.totalFrom = 2;
    s.totalTo = 3;
    return s;
}

std::string series_text(const std::string& name, const std::vector<double>& v)
{
    std::ostringstream os;
    os << name << norva::decimal_point(',');
    os.precision(17);
    for (double x : v)
        os << ' ' << x;
    os << '\n';
    return os.str();
}

// Reads a values line of the best-forecast file: comma decimals separated
// by single blanks, every word a whole number.
bool parse_values(const std::string& line, std::vector<double>& out)
{
    out.clear();
    std::istringstream words(line);
    std::string word;
    while (std::getline(words, word, ' ')) {
        std::istringstream in(word);
        in >> norva::decimal_point(',');
        double x = 0;
        if (!(in >> x) || in.peek() != std::char_traits<char>::eof())
            return false;
        out.push_back(x);
    }
    return true;
}

struct Block {
    std::string kind;
    long long from, to;
    std::vector<double> values;
};

// The blocks of a best-forecast file after its two head lines; an empty
// string when every block is well formed, otherwise what is wrong.
std::string read_blocks(const std::string& text, const std::string& name,
                        std::vector<Block>& blocks)
{
    static const std::regex heading("(original data|original validation data|original testing "
                                    "data|predicted testing data|predicted data) from (-?[0-9]+) "
                                    "to (-?[0-9]+): ");
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != name + ": ")
        return "name line: " + line;
    if (!std::getline(in, line) || line.find("(validation)") == std::string::npos)
        return "error line: " + line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, heading))
            return "not a heading: " + line;
        Block b{m[1], std::stoll(m[2]), std::stoll(m[3]), {}};
        const long long count = b.to - b.from + 1;
        if (count < 0)
            return "backward range: " + line;
        if (count > 0) {
            if (!std::getline(in, line) || !parse_values(line, b.values))
                return "values of " + b.kind + " do not read back: " + line;
            if (static_cast<long long>(b.values.size()) != count)
                return "wrong count in " + b.kind;
        }
        if (!std::getline(in, line) || !line.empty())
            return "no empty line after " + b.kind;
        blocks.push_back(b);
    }
    return "";
}

bool close_to(double printed, double x)
{
    return std::fabs(printed - x) <= 1e-5 * std::fabs(x) + 1e-300;
}

void check_analysis(DataAnalyzer& analyzer, const testsupport::ScratchDir& dir, Shape shape,
                    unsigned n, Noise& noise)
{
    const std::string name = std::string(shape_name(shape)) + std::to_string(n);
    SCOPED_TRACE(name + " testing " + std::to_string(analyzer.settings->testingLength));
    const std::vector<double> v = generate(shape, n, noise);
    const std::string path = dir.write(name + ".txt", series_text(name, v));

    const std::size_t before = analyzer.serieResults.size();
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(analyzer.analyze(path));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(analyzer.serieResults.size(), before + 1);

    const SerieAnalyzer& list = analyzer.serieResults.back().serieAnalyzer;
    const std::size_t best = list.bestIndex();
    if (best < list.size()) {
        EXPECT_FALSE(std::isnan(list.results[best].validationError));
    }
    bool nanSeen = false;
    for (const AnalyseInfo& r : list.results) {
        if (std::isnan(r.validationError))
            nanSeen = true;
        else
            EXPECT_FALSE(nanSeen) << "a number ranks after NaN";
    }

    std::vector<Block> blocks;
    EXPECT_EQ(read_blocks(dir.read(name + ".txt_best.txt"), name, blocks), "");
    const unsigned kept = n < max_serie_length ? n : max_serie_length;
    for (const Block& b : blocks) {
        if (b.kind.rfind("original", 0) != 0)
            continue;
        for (std::size_t i = 0; i < b.values.size(); ++i) {
            const long long at = b.from + static_cast<long long>(i);
            ASSERT_LT(at, kept) << b.kind;
            EXPECT_TRUE(close_to(b.values[i], v[at])) << b.kind << " at " << at;
        }
    }
}

// Without a testing part and with one of twelve values; each length from 0
// to 200 once, in a shape that turns with the length, or every shape at
// the edges of the parts and of the reader (two halves of about the same
// work, so that each stays quick under the sanitizers).
class GeneratedSeries : public ::testing::TestWithParam<std::tuple<int, bool>> { };

TEST_P(GeneratedSeries, EveryLengthAndShapeThroughTheAnalysis)
{
    const int testing = std::get<0>(GetParam());
    const bool edges = std::get<1>(GetParam());
    testsupport::ScratchDir dir("generated" + std::to_string(testing) + (edges ? "e" : ""));
    Noise noise(20261215 + testing + edges);
    QuietSettings settings = every_family(testing);
    DataAnalyzer analyzer(&settings, 12);
    ASSERT_GT(analyzer.globalResults.size(), 0u);
    if (!edges) {
        for (unsigned n = 0; n <= 200; ++n)
            check_analysis(analyzer, dir, shapes[(n + testing) % 7], n, noise);
        return;
    }
    for (unsigned n : {11u, 12u, 13u, 23u, 24u, 25u, 998u, 1000u, 1003u})
        for (Shape shape : shapes)
            check_analysis(analyzer, dir, shape, n, noise);
}

INSTANTIATE_TEST_SUITE_P(Testing, GeneratedSeries,
                         ::testing::Combine(::testing::Values(0, 12), ::testing::Bool()));

// The methods dialog's own defaults (the linguistic families on, full
// ranges) on every shape, at the lengths where the parts begin and at the
// reader's limit.
class GeneratedSeriesDefaults : public ::testing::TestWithParam<Shape> { };

TEST_P(GeneratedSeriesDefaults, DialogDefaultsOnEachShape)
{
    const Shape shape = GetParam();
    testsupport::ScratchDir dir(std::string("defaults_") + shape_name(shape));
    Noise noise(7 + static_cast<int>(shape));
    QuietSettings settings;
    DataAnalyzer analyzer(&settings, 12);
    ASSERT_GT(analyzer.globalResults.size(), 0u);
    for (unsigned n : {0u, 11u, 12u, 13u, 25u, 60u})
        check_analysis(analyzer, dir, shape, n, noise);
    if (shape == Shape::Seasonal)
        check_analysis(analyzer, dir, shape, 1000, noise);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GeneratedSeriesDefaults, ::testing::ValuesIn(shapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(shape_name(info.param));
                         });

} // namespace
