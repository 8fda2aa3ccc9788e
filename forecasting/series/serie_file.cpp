/*
 * Reads a series file: a name word, then values from the rest of that same line. Reading the
 * values into serie goes through operator>>, so an override of readFromStream applies.
 */
#include "forecasting/series/serie_file.h"

#include "numerics/text/decimal_point.h"

#include <fstream>
#include <locale>
#include <sstream>

namespace norva {
namespace data {

bool read_serie_file(const std::string& path, std::string& name, Serie& serie)
{
    std::ifstream in(path);
    if (!in)
        return false;
    in.imbue(std::locale::classic());
    std::string word;
    in >> word;
    // Empty only when the stream holds no word at all, for example a file of whitespace.
    if (word.empty())
        return false;
    std::string rest;
    // Only the rest of the first line is read, so later lines never reach the series.
    std::getline(in, rest);
    std::istringstream line(rest);
    line >> decimal_point(',') >> serie;
    // name is set only after serie has been read.
    name = word;
    return true;
}

} // namespace data
} // namespace norva
