// Every input of the fuzz corpora, through the same target functions, in the
// normal test suite: an input that once made a target fail stays a test.
// Besides each target's seed folder <name>/, replay/<name>/ holds inputs too
// large or slow to seed the fuzzer with (a big seed raises libFuzzer's input
// length to its own and slows every run), replayed here alone.

#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

const Target targets[] = {
    {"serie_file", palvex_fuzz::serie_file},
    {"expression", palvex_fuzz::expression},
    {"rule_base_file", palvex_fuzz::rule_base_file},
    {"syntax_check", palvex_fuzz::syntax_check},
};

class FuzzCorpusReplay : public ::testing::TestWithParam<Target> { };

TEST_P(FuzzCorpusReplay, EveryInputRunsThrough)
{
    const std::filesystem::path corpus(PALVEX_FUZZ_CORPUS);
    const std::filesystem::path seeds = corpus / GetParam().name;
    const std::filesystem::path replayOnly = corpus / "replay" / GetParam().name;
    std::vector<std::filesystem::path> inputs;
    for (const auto& folder : {seeds, replayOnly}) {
        if (folder == replayOnly && !std::filesystem::exists(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << seeds;
    for (const auto& input : inputs) {
        SCOPED_TRACE(std::filesystem::relative(input, corpus).string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        EXPECT_EQ(GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusReplay, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
