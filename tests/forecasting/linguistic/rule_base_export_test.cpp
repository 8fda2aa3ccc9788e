// A linguistic predictor's export: its rule-base file and "values.txt".

#include "forecasting/linguistic/difference_var.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/value_var.h"
#include "forecasting/linguistic/variable_array.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"
#include "support/file_size_limit.h"
#include "support/make_vector.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace norva::data;
using testsupport::ScratchDir;
using VarPtr = yasper::ptr<PredictorVariable>;

const std::vector<double> kSerie = {12, 15, 11, 18, 20, 16};

// "values.txt" lands in the working folder.
class InFolder {
public:
    // The old folder is read in the member initializer, before the constructor body switches
    // folders, and the destructor switches back, so that a failing check still leaves later tests
    // in the folder they started in.
    explicit InFolder(const std::filesystem::path& p) : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(p);
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

// Adds the variables in the order given, which fixes the order of the columns in the exported
// matrix.
VariableArray inputs(std::vector<VarPtr> vars)
{
    VariableArray a;
    for (VarPtr& v : vars)
        a.addVariable(v);
    return a;
}

} // namespace

// Without getReady or a forecast no base has been learned, so saveRuleBase leaves the folder
// without either file.
TEST(RuleBaseExport, UntrainedPredictorWritesNothing)
{
    ScratchDir dir("export_untrained");
    InFolder here(dir.path());
    LinguisticPredictor p(make_vector(kSerie), inputs({VarPtr(new ValueVar(0))}),
                          VarPtr(new ValueVar(1)));
    char path[] = "rb.txt";
    p.saveRuleBase(path);
    EXPECT_FALSE(dir.exists("rb.txt"));
    EXPECT_FALSE(dir.exists("values.txt"));
}

TEST(RuleBaseExport, WritesTheLearnedBaseAndItsMatrix)
{
    ScratchDir dir("export_trained");
    InFolder here(dir.path());
    // Rows (S(t), S(t-1), S(t+1)) for t = 1 .. 4, one line each.
    LinguisticPredictor p(make_vector(kSerie),
                          inputs({VarPtr(new ValueVar(0)), VarPtr(new ValueVar(-1))}),
                          VarPtr(new ValueVar(1)));
    p.getReady();
    char path[] = "rb.txt";
    p.saveRuleBase(path);
    // Row t = 1 reads S(1) = 15, S(0) = 12 and S(2) = 11; t stops at 4 because S(t+1) must lie
    // within the six values.
    EXPECT_EQ(dir.read("values.txt"), "15 12 11\n11 15 18\n18 11 20\n20 18 16\n");

    // The same rows learned directly by the engine must give a byte-for-byte equal file, so the
    // predictor exports exactly the base it learned.
    const doubleMatrix m = make_matrix({{15, 12, 11}, {11, 15, 18}, {18, 11, 20}, {20, 18, 16}});
    std::unique_ptr<CRuleBase> byHand(norva::fuzzy::create_rulebase(m));
    char handPath[] = "hand.txt";
    ASSERT_EQ(byHand->savetofile(handPath), 0);
    EXPECT_EQ(dir.read("rb.txt"), dir.read("hand.txt"));
}

TEST(RuleBaseExport, FiveVariablesTakeTwoLinesARow)
{
    ScratchDir dir("export_five");
    InFolder here(dir.path());
    LinguisticPredictor p(make_vector(kSerie),
                          inputs({VarPtr(new ValueVar(0)), VarPtr(new ValueVar(-1)),
                                  VarPtr(new ValueVar(-2)), VarPtr(new DifferenceVar(-1, 1, 1))}),
                          VarPtr(new ValueVar(1)));
    // S(t-2) and the difference one step back need t >= 2, and S(t+1) needs t <= 4, so three rows
    // remain; with four inputs, each row's output value goes on a line of its own.
    p.getReady();
    // A path that cannot be written does not keep the matrix from its file.
    std::string path = (dir.path() / "missing" / "rb.txt").string();
    // The string's own buffer is passed, so the call gets a writable character array as with the
    // char arrays above.
    p.saveRuleBase(&path[0]);
    EXPECT_FALSE(dir.exists("missing"));
    // t = 2 .. 4: S(t), S(t-1), S(t-2), S(t-1) - S(t-2), then S(t+1).
    EXPECT_EQ(dir.read("values.txt"), "11 15 12 3\n18\n18 11 15 -4\n20\n20 18 11 7\n16\n");
}

TEST(RuleBaseExport, AWriteThatFailsPartWayKeepsBothOldFiles)
{
    ScratchDir dir("export_fails");
    InFolder here(dir.path());
    LinguisticPredictor p(make_vector(kSerie),
                          inputs({VarPtr(new ValueVar(0)), VarPtr(new ValueVar(-1))}),
                          VarPtr(new ValueVar(1)));
    p.getReady();
    dir.write("rb.txt", "old base\n");
    dir.write("values.txt", "old values\n");
    char path[] = "rb.txt";
    {
        // The limit lasts only for this block and makes the write stop after 16 bytes, so that it
        // fails part way.
        testsupport::FileSizeLimit limit(16);
        p.saveRuleBase(path);
    }
    EXPECT_EQ(dir.read("rb.txt"), "old base\n");
    EXPECT_EQ(dir.read("values.txt"), "old values\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2); // no temporary file left
    // With the limit gone, the same call succeeds and replaces the old values file.
    p.saveRuleBase(path);
    EXPECT_EQ(dir.read("values.txt"), "15 12 11\n11 15 18\n18 11 20\n20 18 16\n");
}
