/*
 * Tests read_serie_file, which reads the first non-blank line of a text file as a name word
 * followed by numbers written with a decimal comma. It stores at most 1000 of them and returns
 * false when the file is missing or holds no word.
 */
#include "forecasting/series/serie_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::string numbers(unsigned n)
{
    std::string s;
    for (unsigned i = 1; i <= n; ++i)
        s += " " + std::to_string(i);
    return s;
}

std::vector<double> ramp_from_1(unsigned n)
{
    std::vector<double> r;
    for (unsigned i = 1; i <= n; ++i)
        r.push_back(i);
    return r;
}

std::vector<double> values_of(const norva::data::Serie& s)
{
    std::vector<double> r;
    for (unsigned i = 0; i < s.size(); ++i)
        r.push_back(s.getValues()[i]);
    return r;
}

std::string write_file(const std::string& name, const std::string& content)
{
    const std::string path = testing::TempDir() + "serie_file_test_" + name;
    // Binary mode keeps the carriage returns in the test contents exactly as written.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

struct FileCase {
    const char* label;
    std::string content;
    bool holdsSerie;
    std::string name;
    std::vector<double> values;
};

TEST(SerieFile, ReadsNameAndCommaValuesOfTheFirstLine)
{
    // Values end at the first word that does not read fully as a comma number. A leading number
    // part still counts, so "12.5 3" gives only 12, while "abc" and "1e999" add nothing. Lines
    // after the first are never read.
    const FileCase cases[] = {
        {"comma", "demand 1,5 2 3,25\n", true, "demand", {1.5, 2, 3.25}},
        {"no_line_end", "demand 1,5 2", true, "demand", {1.5, 2}},
        {"crlf", "demand 1,5 2\r\n3 4\r\n", true, "demand", {1.5, 2}},
        {"leading_blanks", "\n  \t demand\t1 2\n", true, "demand", {1, 2}},
        {"too_many", "s" + numbers(1200) + "\n", true, "s", ramp_from_1(1000)},
        {"exactly_1000", "s" + numbers(1000) + "\n", true, "s", ramp_from_1(1000)},
        {"stops_at_word", "s 1,5 abc 2\n", true, "s", {1.5}},
        {"point_is_no_separator", "s 12.5 3\n", true, "s", {12}},
        {"too_large", "s 1 1e999 2\n", true, "s", {1}},
        {"name_alone", "s\n1 2 3\n", true, "s", {}},
        {"name_alone_crlf", "s\r\n1 2 3\r\n", true, "s", {}},
        {"numeric_name", "12,5 3 4\n", true, "12,5", {3, 4}},
        {"empty", "", false, "", {}},
        {"blanks_only", "  \n\t\n \n", false, "", {}},
    };
    for (const FileCase& c : cases) {
        std::string name = "untouched";
        // Both outputs start with known contents, so a failed read can be seen to leave them
        // alone.
        norva::data::Serie serie(doubleVector(2, 9.0));
        const bool read = norva::data::read_serie_file(write_file(c.label, c.content), name, serie);
        EXPECT_EQ(read, c.holdsSerie) << c.label;
        if (c.holdsSerie) {
            EXPECT_EQ(name, c.name) << c.label;
            EXPECT_EQ(values_of(serie), c.values) << c.label;
        } else {
            EXPECT_EQ(name, "untouched") << c.label;
            EXPECT_EQ(values_of(serie), (std::vector<double>{9, 9})) << c.label;
        }
    }
}

TEST(SerieFile, MissingFileHoldsNoSerie)
{
    std::string name = "untouched";
    norva::data::Serie serie;
    // A missing file also returns false without touching the name.
    EXPECT_FALSE(
        norva::data::read_serie_file(testing::TempDir() + "no/such/file.txt", name, serie));
    EXPECT_EQ(name, "untouched");
}

TEST(SerieFile, ReadsASampleSeries)
{
    std::string name;
    norva::data::Serie serie;
    // The path is built from the PALVEX_TEST_DATA string and the file's name, and the checks pin
    // the count and the first and last values.
    ASSERT_TRUE(norva::data::read_serie_file(PALVEX_TEST_DATA "/AirPassengers.txt", name, serie));
    EXPECT_EQ(name, "AirPassengers");
    ASSERT_EQ(serie.size(), 144u);
    EXPECT_EQ(serie[0], 112);
    EXPECT_EQ(serie[143], 432);
}

} // namespace
