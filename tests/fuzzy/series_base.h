#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"
#include "numerics/linalg/double_matrix.h"

// Rule bases learned from the series of the test data as the linguistic
// forecasters learn them.

// The values of a series file of the test data, read with its decimal
// commas.
inline std::vector<double> seriesValues(const std::string& file)
{
    std::ifstream in(std::string(PALVEX_TEST_DATA) + "/" + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : text)
        if (c == ',')
            c = '.';
    std::istringstream values(text);
    values.imbue(std::locale::classic());
    std::string name;
    values >> name;
    std::vector<double> s;
    for (double v; values >> v;)
        s.push_back(v);
    return s;
}

// A column of the forecasters' data matrix at time t: the value S(t +
// shift), or with difference the change dS(t + shift) = S(t + shift) -
// S(t + shift - 1).
struct SeriesColumn {
    bool difference;
    int shift;
};

// The base learned from the values s of a series (learnedFromSeries: the
// last n values of a series file): one row per time at which every column
// is defined, the inputs, then the output column. The base answers with
// its defaults, the deduction and SimpDefuzZURN.
inline std::unique_ptr<CRuleBase> learnedFromValues(const std::vector<double>& s,
                                                    const std::vector<SeriesColumn>& columns)
{
    const size_t n = s.size();
    int first = 0;
    int last = static_cast<int>(n) - 1;
    for (const SeriesColumn& c : columns) {
        first = std::max(first, (c.difference ? 1 : 0) - c.shift);
        last = std::min(last, static_cast<int>(n) - 1 - c.shift);
    }
    doubleMatrix m(static_cast<unsigned>(last - first + 1), static_cast<unsigned>(columns.size()));
    for (int t = first; t <= last; ++t)
        for (size_t j = 0; j < columns.size(); ++j) {
            const size_t at = static_cast<size_t>(t + columns[j].shift);
            m[static_cast<unsigned>(t - first)][static_cast<unsigned>(j)]
                = columns[j].difference ? s[at] - s[at - 1] : s[at];
        }
    return std::unique_ptr<CRuleBase>(norva::fuzzy::create_rulebase(m));
}

inline std::unique_ptr<CRuleBase> learnedFromSeries(const std::string& file, size_t n,
                                                    const std::vector<SeriesColumn>& columns)
{
    const std::vector<double> all = seriesValues(file);
    return learnedFromValues(std::vector<double>(all.end() - static_cast<long>(n), all.end()),
                             columns);
}
