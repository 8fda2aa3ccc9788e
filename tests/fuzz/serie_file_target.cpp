// The series-file reader takes any file. When it finds a series, the name is
// one word, there are at most 1000 values, and writing name and values back
// in the series-file form reads back the same series.

#include "fuzz_targets.h"
#include "scratch_file.h"

#include "forecasting/series/serie.h"
#include "forecasting/series/serie_file.h"
#include "numerics/text/decimal_point.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

namespace palvex_fuzz {

namespace {

bool same_values(const doubleVector& a, const doubleVector& b)
{
    if (a.size() != b.size())
        return false;
    for (unsigned i = 0; i < a.size(); ++i) {
        const double x = a[i], y = b[i];
        if (std::memcmp(&x, &y, sizeof(double)) != 0)
            return false;
    }
    return true;
}

} // namespace

int serie_file(const std::uint8_t* data, std::size_t size)
{
    static ScratchFile scratch;
    const std::string& path = scratch.write(data, size);

    std::string name;
    norva::data::Serie serie;
    if (!norva::data::read_serie_file(path, name, serie)) {
        FUZZ_CHECK(name.empty() && serie.size() == 0);
        return 0;
    }
    FUZZ_CHECK(!name.empty());
    for (char c : name)
        FUZZ_CHECK(!std::isspace(static_cast<unsigned char>(c)));
    FUZZ_CHECK(serie.size() <= norva::data::max_serie_length);
    for (unsigned i = 0; i < serie.size(); ++i)
        FUZZ_CHECK(std::isfinite(serie.getValues()[i]));

    std::ostringstream back;
    back << name << ' ' << norva::decimal_point(',');
    back.precision(17);
    for (unsigned i = 0; i < serie.size(); ++i)
        back << serie.getValues()[i] << ' ';
    back << '\n';
    const std::string text = back.str();
    const std::string& again
        = scratch.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::string name2;
    norva::data::Serie serie2;
    FUZZ_CHECK(norva::data::read_serie_file(again, name2, serie2));
    FUZZ_CHECK(name2 == name);
    FUZZ_CHECK(same_values(serie.getValues(), serie2.getValues()));
    return 0;
}

} // namespace palvex_fuzz
