// The rule-base file reader on any file, then inference of what it read at
// the ends and the middle of every antecedent's context and outside it. A
// file the reader refuses ends in an ESyntax* or ESyntaxRB*, deleted here;
// an inference that does not fit the base throws std::logic_error, and one
// whose smoothing passes its work limit std::length_error. What was read
// and can be written reads back, and the base read back is written again
// byte for byte. The smoothing's limit is lowered here (kSmoothingLimit), so
// that an answer takes milliseconds under the sanitizers and the refusals,
// before an answer and during one, are met as often as the answers.

#include "fuzz_targets.h"
#include "scratch_file.h"

#include "fuzzy/base/errors.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/rules/rule_base.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace palvex_fuzz {

namespace {

// A hundredth of the program's limit: at most about 50 ms per answer with
// the sanitizers on a busy machine, four answers per input.
constexpr double kSmoothingLimit = 2e6;

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    FUZZ_CHECK(in.good() || in.eof());
    return text.str();
}

void check_written_base_reads_back(CRuleBase& base)
{
    static ScratchFile written;
    std::string path = written.write(nullptr, 0);
    try {
        if (base.savetofile(path.data()) != 0)
            return;
    } catch (ESyntax* e) {
        // The writer refuses what the reader could not give back as it is.
        delete e;
        return;
    }
    std::unique_ptr<CRuleBase> again;
    try {
        again.reset(new CRuleBase(path.data()));
    } catch (ESyntax* e) {
        std::fprintf(stderr, "written base does not read back: %s\n", e->m_msg ? e->m_msg : "");
        delete e;
        FUZZ_CHECK(!"a written base reads back");
    } catch (ESyntaxRB* e) {
        delete e;
        FUZZ_CHECK(!"a written base reads back");
    }
    FUZZ_CHECK(again->nAntVar() == base.nAntVar());
    FUZZ_CHECK(again->nSucVar() == base.nSucVar());
    FUZZ_CHECK(again->nRules() == base.nRules());

    static ScratchFile rewritten;
    std::string second = rewritten.write(nullptr, 0);
    try {
        FUZZ_CHECK(again->savetofile(second.data()) == 0);
    } catch (ESyntax* e) {
        std::fprintf(stderr, "a base read back is refused: %s\n", e->m_msg ? e->m_msg : "");
        delete e;
        FUZZ_CHECK(!"a base read back can be written");
    }
    FUZZ_CHECK(read_file(second) == read_file(path));
}

} // namespace

int rule_base_file(const std::uint8_t* data, std::size_t size)
{
    static const bool lowered = (setSmoothingWorkLimit(kSmoothingLimit), true);
    (void)lowered;
    static ScratchFile scratch;
    std::string path = scratch.write(data, size);

    std::unique_ptr<CRuleBase> base;
    try {
        base.reset(new CRuleBase(path.data()));
    } catch (ESyntax* e) {
        delete e;
        return 0;
    } catch (ESyntaxRB* e) {
        delete e;
        return 0;
    }
    check_written_base_reads_back(*base);
    const int n = base->nAntVar();
    if (base->nSucVar() < 1)
        return 0;
    std::vector<double> x(n > 0 ? n : 1);
    for (int at = 0; at < 4; ++at) {
        for (int i = 0; i < n; ++i) {
            const double low = base->getVarContextLow(i), high = base->getVarContextHigh(i);
            const double points[4] = {low, (low + high) / 2, high, high + (high - low) + 1};
            x[i] = points[at];
        }
        try {
            base->doInference(x.data());
        } catch (std::logic_error&) {
        }
    }
    return 0;
}

} // namespace palvex_fuzz
