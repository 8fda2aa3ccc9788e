// One answer of the smoothing defuzzification (SmoothDeffuzLingExpr) on
// bases whose answer in the middle of the inputs counts just within the
// work limit, for every crisp inference method, one to three antecedents
// and succedent grids of 2, 301 and 100,000 points. Per cell it prints the
// slowest of the base shapes below: its rules, the work its answer counted
// (smoothedAnswer), the seconds of one answer (the median of three, on the
// clock and in the process's CPU time) and the nanoseconds of CPU time per
// counted step that kSmoothingWorkLimit rests on, with the machine's load
// before and after. Run it on a busy machine (bench/analyze on every core
// beside it): the costs of smoothing_cost are the most that a step took
// there.
//
// The bases are the worst the count has to hold for: the rules that fire
// do so at every point of the input's neighbourhood with the same sharpness
// (so the deduction's group holds them all), and the consequents are wide
// user terms with a degree strictly between 0 and 1 almost everywhere (so
// every method works at every grid point). The shapes differ where the
// count does:
// - "all fire": every rule fires, so every rule folds its row;
// - "one fires": the first rule fires and no other does anywhere (their
//   first antecedents mean nothing), so the rules' own costs and their
//   first degrees are all there is beside one row;
// - "own texts": no two rules share an antecedent text, so every degree is
//   computed on its own from a meaning that no cache holds;
// - "shared texts": the rules that fire, and those that do not, share one
//   text in an antecedent, so one degree serves them all;
// each with as many distinct consequents as count as cached ("cached"), and
// with more where that is more than count as cached ("uncached": one per
// rule where all fire, so the rows are streamed from memory at every
// inference).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy/sets/universe.h"

namespace {

const int kUserTerms = 100;

struct Shape {
    const char* name;
    bool allFire;  // every rule fires, else only the first
    bool ownTexts; // no antecedent text shared between rules
    bool uncached; // more distinct consequents than count as cached
};

const Shape kShapes[] = {
    {"all fire, own, cached", true, true, false},
    {"all fire, shared, cached", true, false, false},
    {"all fire, own, uncached", true, true, true},
    {"all fire, shared, uncached", true, false, true},
    {"one fires, own, cached", false, true, false},
    {"one fires, shared, cached", false, false, false},
    {"one fires, own, uncached", false, true, true},
    {"one fires, shared, uncached", false, false, true},
};

// The distinct consequents of a shape's rules on a grid: where only one
// rule fires, one past those that count as cached is as costly as more.
int consequents(const Shape& shape, int grid, int rules)
{
    const int cached = static_cast<int>(smoothing_cost::kCachedRowPoints) / grid;
    if (shape.uncached)
        return shape.allFire ? rules : std::min(rules, cached + 1);
    return std::max(1, std::min(rules, cached));
}

// The rules of a shape that fire together.
int firing(const Shape& shape, int rules) { return shape.allFire ? rules : std::min(rules, 1); }

// Consequent c: a wide user term, or the minimum of two or three of them.
std::string consequent(int c)
{
    std::string text = "w" + std::to_string(c % kUserTerms);
    if (c >= kUserTerms)
        text += " and w" + std::to_string(c / kUserTerms % kUserTerms);
    if (c >= kUserTerms * kUserTerms)
        text += " and w" + std::to_string(c / (kUserTerms * kUserTerms));
    return text;
}

// The texts of rule r of rules: nAnt antecedents, then the consequent.
std::vector<std::string> ruleTexts(const Shape& shape, int nAnt, int grid, int rules, int r)
{
    std::vector<std::string> items;
    char text[96];
    const double texts = static_cast<double>(rules) * nAnt + 1;
    const bool fires = r < firing(shape, rules);
    for (int i = 0; i < nAnt; ++i) {
        // "about v" with v between 0.45 and 0.55 covers the neighbourhood
        // of 0.5, [0.4, 0.6], with a degree of at least one half; "about v
        // and about v + 0.6" with v between 0.05 and 0.15 is 0 everywhere.
        const double place = shape.ownTexts ? 0.1 * (r * nAnt + i) / texts : 0.05;
        if (fires)
            std::snprintf(text, sizeof text, "about %.9f", 0.45 + place);
        else
            std::snprintf(text, sizeof text, "about %.9f and about %.9f", 0.05 + place,
                          0.65 + place);
        items.push_back(text);
    }
    items.push_back(consequent(r % consequents(shape, grid, rules)));
    return items;
}

// nAnt antecedents on [0, 1] with 301 points, one succedent on [0, 1] with
// grid points and wide Gaussian user terms "w0" ... "w99"; no rules.
std::unique_ptr<CRuleBase> emptyBase(int nAnt, int grid)
{
    std::vector<TInterval> bounds(static_cast<size_t>(nAnt + 1), TInterval{0, 1});
    CUniverse universe(bounds.data(), nAnt + 1);
    std::vector<std::string> names;
    std::vector<char*> pnames;
    std::vector<int> kinds;
    for (int i = 0; i <= nAnt; ++i) {
        names.push_back("x" + std::to_string(i));
        kinds.push_back(i < nAnt ? 0 : 1);
    }
    for (std::string& n : names)
        pnames.push_back(&n[0]);
    auto rb = std::make_unique<CRuleBase>(nAnt, 1, pnames.data(), kinds.data(), &universe, 301);
    rb->m_sucVars[0]->m_discretization = grid;
    auto* succedent = static_cast<CBasicSettings*>(rb->getVarSet(-1));
    for (int k = 0; k < kUserTerms; ++k) {
        const double c = k / (kUserTerms - 1.0);
        succedent->m_userTerms.Add(new CNamedElement<CFuzzySet>(
            new CFuzzyGaussianSet(1, c, c, 1, 0, 1), ("w" + std::to_string(k)).c_str(), nullptr));
    }
    rb->m_defMethod = &SmoothDeffuzLingExpr;
    return rb;
}

std::unique_ptr<CRuleBase> shapedBase(const Shape& shape, int nAnt, int grid, int rules)
{
    std::unique_ptr<CRuleBase> rb = emptyBase(nAnt, grid);
    Rules list(false);
    for (int r = 0; r < rules; ++r) {
        Rule rule(true);
        rule.items = ruleTexts(shape, nAnt, grid, rules, r);
        list.insert(rule);
    }
    rb->setRules(list);
    return rb;
}

// The work that one inference of the shape's base with rules rules counts:
// an answer whose smoothing grid is cut to one point infers once, at the
// lower end of the neighbourhood of 0.5, where the shape's rules fire as
// everywhere in it.
double inferenceWork(const Shape& shape, int nAnt, int grid, int rules)
{
    std::unique_ptr<CRuleBase> rb = shapedBase(shape, nAnt, grid, rules);
    rb->m_smoothGrid = 1;
    std::vector<double> x(static_cast<size_t>(nAnt), 0.5);
    rb->updateInput(x.data());
    double out = 0;
    return smoothedAnswer(*rb, 1e300, &out);
}

// The most rules whose answer in the middle of the inputs (81^nAnt
// inferences, every one counting alike) stays within the limit; -1 when
// even none does. The count grows with the rules in straight pieces: the
// search takes the point where the line through its two bounds meets the
// limit, and halves the bracket where that gains nothing.
int rulesAtTheLimit(const Shape& shape, int nAnt, int grid)
{
    const double perInference = kSmoothingWorkLimit / std::pow(81.0, nAnt);
    auto within = [&](int rules, double& work) {
        work = inferenceWork(shape, nAnt, grid, rules);
        return work <= perInference;
    };
    int low = 0;
    double lowWork = 0;
    if (!within(low, lowWork))
        return -1;
    int high = 1;
    double highWork = 0;
    while (within(high, highWork)) {
        low = high;
        lowWork = highWork;
        high *= 2;
    }
    while (high - low > 1) {
        const double slope = (highWork - lowWork) / (high - low);
        int next = low + static_cast<int>((perInference - lowWork) / slope);
        if (next <= low || next >= high)
            next = low + (high - low) / 2;
        double work = 0;
        if (within(next, work)) {
            low = next;
            lowWork = work;
            // The line through the next two may meet the limit at once.
            double above = 0;
            if (next + 1 < high && !within(next + 1, above)) {
                high = next + 1;
                highWork = above;
            }
        } else {
            high = next;
            highWork = work;
        }
    }
    return low;
}

double cpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Timing {
    double seconds;
    double cpu;
};

// The median of three answers, on the clock and in CPU time.
Timing timeOfAnAnswer(CRuleBase& rb)
{
    std::vector<double> wall, cpu;
    for (int k = 0; k < 3; ++k) {
        std::vector<double> x(static_cast<size_t>(rb.nAntVar()), 0.5);
        const double c0 = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        rb.doInference(x.data());
        wall.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(cpuSeconds() - c0);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[1], cpu[1]};
}

// The first figure of /proc/loadavg, the machine's load over the last
// minute; "?" where it cannot be read.
std::string loadAverage()
{
    std::FILE* f = std::fopen("/proc/loadavg", "r");
    if (f == nullptr)
        return "?";
    double load = 0;
    const bool read = std::fscanf(f, "%lf", &load) == 1;
    std::fclose(f);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", load);
    return read ? text : "?";
}

} // namespace

int main()
{
    std::printf("limit %g steps per answer, load %s\n", kSmoothingWorkLimit, loadAverage().c_str());
    std::printf("%-3s %-6s %-16s %-27s %7s %9s %8s %8s %8s\n", "ant", "grid", "method",
                "slowest shape", "rules", "steps", "seconds", "cpu s", "ns/step");
    double slowest = 0;
    double slowestCpu = 0;
    double mostPerStep = 0;
    for (int nAnt : {1, 2, 3}) {
        for (int grid : {2, 301, 100000}) {
            struct Candidate {
                const Shape* shape;
                int rules;
                double work;
                std::unique_ptr<CRuleBase> rb;
            };
            std::vector<Candidate> candidates;
            for (const Shape& shape : kShapes) {
                const int rules = rulesAtTheLimit(shape, nAnt, grid);
                if (rules < 0)
                    continue;
                // A shape whose rules are too few to be what it names is
                // one of the others.
                const bool uncached = static_cast<double>(consequents(shape, grid, rules)) * grid
                    > smoothing_cost::kCachedRowPoints;
                if (uncached != shape.uncached)
                    continue;
                if (rules == 0 && !candidates.empty())
                    continue;
                candidates.push_back({&shape, rules, 0, shapedBase(shape, nAnt, grid, rules)});
            }
            if (candidates.empty()) {
                std::printf("%-3d %-6d past the limit in the middle without rules\n", nAnt, grid);
                continue;
            }
            for (const InfMethodRow& row : CRuleBase::m_infCrispTable) {
                const Candidate* worst = nullptr;
                Timing worstTime{0, 0};
                for (Candidate& c : candidates) {
                    c.rb->m_infMethod = row.handler;
                    const Timing t = timeOfAnAnswer(*c.rb);
                    // The work that the answer counted, by the same method.
                    std::vector<double> x(static_cast<size_t>(nAnt), 0.5);
                    c.rb->updateInput(x.data());
                    double out = 0;
                    c.work = smoothedAnswer(*c.rb, kSmoothingWorkLimit, &out);
                    if (worst == nullptr || t.cpu > worstTime.cpu) {
                        worst = &c;
                        worstTime = t;
                    }
                }
                slowest = std::max(slowest, worstTime.seconds);
                slowestCpu = std::max(slowestCpu, worstTime.cpu);
                const double perStep = 1e9 * worstTime.cpu / worst->work;
                mostPerStep = std::max(mostPerStep, perStep);
                std::printf("%-3d %-6d %-16s %-27s %7d %9.3g %8.3f %8.3f %8.2f\n", nAnt, grid,
                            row.shortName, worst->rules == 0 ? "no rules" : worst->shape->name,
                            worst->rules, worst->work, worstTime.seconds, worstTime.cpu, perStep);
            }
        }
    }
    std::printf("slowest answer %.3f s, in CPU time %.3f s; at most %.2f ns per step; load %s\n",
                slowest, slowestCpu, mostPerStep, loadAverage().c_str());
    return 0;
}
