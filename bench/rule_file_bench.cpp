// Reading rule-base files with many variables: generated files of N
// antecedent sections (default 40000) and one succedent, timed from the
// constructor's call until it returns (or throws), and the deletion of the
// base read.
//   sections: every antecedent with a linguistic description of its own
//             and one rule;
//   error:    the same file with a wrong antecedent count, which the reader
//             reports after it has read every section;
//   aliases:  one linguistic antecedent and N - 1 aliases, each naming the
//             one before it.
// Prints each file's size, what was read and the seconds of both steps.
//
// Usage: rule_file_bench [variables]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzzy/base/errors.h"
#include "fuzzy/rules/rule_base.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string header(int nAnt, const char* declaredAnt)
{
    std::string s = "TypeOfDescription=linguistic\nInfMethod=Logical_Deduction\n"
                    "DefuzzMethod=SimpDefuzzLingExpression\nUseFuzzyFilter=false\n\n";
    s += "NumberOfAntecedentVariables=";
    s += declaredAnt ? declaredAnt : std::to_string(nAnt).c_str();
    s += "\nNumberOfSuccedentVariables=1\nNumberOfRules=1\n\n";
    return s;
}

std::string linguistic(const char* tag, int k, const std::string& name)
{
    const std::string n = std::to_string(k);
    return std::string(tag) + n + "\n name=" + name
        + "\n settings=linguistic\n context=<0,1>\n discretization=301\nEnd_" + tag + n + "\n\n";
}

std::string alias(int k, const std::string& name, const std::string& target)
{
    const std::string n = std::to_string(k);
    return "AntVariable" + n + "\n name=" + name + "\n settings=alias(" + target
        + ")\nEnd_AntVariable" + n + "\n\n";
}

std::string rules(int nAnt)
{
    std::string s = "RULES\n";
    for (int i = 0; i < nAnt; ++i)
        s += " \"sm\"";
    return s + " | \"bi\"\nEND_RULES\n";
}

std::string sectionsFile(int nAnt, bool wrongCount)
{
    const std::string declared = std::to_string(nAnt + 1);
    std::string s = header(nAnt, wrongCount ? declared.c_str() : nullptr);
    for (int k = 1; k <= nAnt; ++k)
        s += linguistic("AntVariable", k, "x" + std::to_string(k));
    s += linguistic("SucVariable", 1, "y");
    return s + rules(nAnt);
}

std::string aliasFile(int nAnt)
{
    std::string s = header(nAnt, nullptr);
    s += linguistic("AntVariable", 1, "x1");
    for (int k = 2; k <= nAnt; ++k)
        s += alias(k, "x" + std::to_string(k), "x" + std::to_string(k - 1));
    s += linguistic("SucVariable", 1, "y");
    return s + rules(nAnt);
}

struct Timing {
    double read = 0;    // seconds in the constructor
    double delete_ = 0; // seconds in the destructor
    std::string what;   // the base's size, or the reader's message
};

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Timing timeRead(const std::string& path)
{
    Timing t;
    std::string p = path;
    Clock::time_point start = Clock::now();
    try {
        std::unique_ptr<CRuleBase> rb(new CRuleBase(&p[0]));
        t.read = since(start);
        t.what = std::to_string(rb->nAntVar()) + " antecedents, " + std::to_string(rb->nRules())
            + " rule";
        start = Clock::now();
        rb.reset();
        t.delete_ = since(start);
    } catch (ESyntax* e) {
        t.read = since(start);
        t.what = std::string("refused: ") + (e->m_msg ? e->m_msg : "");
        delete e;
    } catch (ESyntaxRB* e) {
        t.read = since(start);
        t.what = "refused: bad expressions";
        delete e;
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 40000;
    if (n < 1) {
        std::fprintf(stderr, "usage: rule_file_bench [variables >= 1]\n");
        return 2;
    }
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("rule_file_bench_" + std::to_string(n));
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        std::string text;
    } files[] = {
        {"sections", sectionsFile(n, false)},
        {"error", sectionsFile(n, true)},
        {"aliases", aliasFile(n)},
    };
    for (const auto& f : files) {
        const std::string path = (dir / (std::string(f.name) + ".txt")).string();
        std::ofstream(path, std::ios::binary) << f.text;
        const Timing t = timeRead(path);
        std::printf("%-9s %6.2f MB  read %7.3f s  delete %7.3f s  (%s)\n", f.name,
                    f.text.size() / 1e6, t.read, t.delete_, t.what.c_str());
    }
    std::filesystem::remove_all(dir);
    return 0;
}
