#pragma once

// The record through which the user's choices reach the analyzer. The
// methods dialog writes every field before a computation starts; the
// defaults below are the dialog's own starting values, so a record that
// nobody filled in still describes the dialog's default analysis.

namespace norva {
namespace data {

class Settings {
public:
    // Progress: called after each evaluated variant with its index (from 0)
    // and the number of variants, then watchGUI() once.
    virtual void setGauge(int current, int total) = 0;
    virtual void watchGUI() = 0;
    // The progress of the search for a variant that forecasts the future
    // values in place of a best one that cannot: called after each variant
    // tried, with its place in ranking order and the number of variants,
    // then watchGUI() once. Shown as the evaluation's unless a record shows
    // it apart (the evaluation's time estimate does not hold for it).
    virtual void setSearchGauge(int current, int total) { setGauge(current, total); }
    virtual ~Settings() = default;

    int predictorCount = 10; // variants the main frame shows
    int validationLength = 12;
    int testingLength = 0;     // 0 or less: no testing part
    int predictionLength = 12; // future values to forecast
    bool invTrend = true;      // inverse-transform variants
    int seasonFrom = 1;        // k: previous seasons in the residual model
    int seasonTo = 4;
    bool avgTrend = false;    // averaged (even/odd component) variants
    bool linear = false;      // component "LinPred"
    bool winters = false;     // component "Winters"
    bool secondOrder = false; // second-order components (with invTrend)
    int secondOrderFrom = 1;
    int secondOrderTo = 4;
    int periodFrom = 2; // season length p, in steps of 2
    int periodTo = 10;
    bool linguisticOld = false; // rule-based components
    int ruleInputsFrom = 1;
    int ruleInputsTo = 10;
    bool linguisticNew = true; // linguistic components
    bool linguisticIndependent = true;
    bool useValue = true;
    bool useDifference = true;
    bool useSecondDifference = true;
    int valueLagFrom = 0;
    int valueLagTo = 4;
    int differenceLagFrom = 0;
    int differenceLagTo = 4;
    int secondDifferenceLagFrom = 0;
    int secondDifferenceLagTo = 4;
    int totalFrom = 2; // least and greatest number of inputs
    int totalTo = 5;
    bool multiplicative = true;
    bool additive = true;
    bool stopRequested = false; // set by Stop; checked after each variant

protected:
    Settings() = default;
    Settings(const Settings&) = default;
    Settings& operator=(const Settings&) = default;
};

} // namespace data
} // namespace norva
