#pragma once

// Rule bases learned from data matrices, shared by the fuzzy models of one
// analysis. Models over the same inputs and output learn from equal
// matrices (a linguistic model and the first horizon of the independent one
// over the same inputs, or any model handed the same values again), and
// learning is the costly part of their evaluation: an equal matrix gets the
// base learned before. Matrices are equal when their shapes and every value
// agree bit for bit. The cache holds at most `capacity` bases, dropping the
// least recently used one; the models share the bases they hold.
//
// Each fuzzy model keeps a TrainingMemo besides (training_memo.h): the memo
// answers a model handed the same values again before it builds its matrix
// and keeps the forecasts it inferred, while this cache answers models that
// differ but learn from equal matrices. Either alone makes the analysis of
// the sample series about a fifth slower.

#include "numerics/core/yasper.h"
#include "numerics/linalg/double_matrix.h"

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

class CRuleBase;

namespace norva {
namespace data {

class RuleBaseCache {
public:
    explicit RuleBaseCache(std::size_t capacity = 1024);
    RuleBaseCache(const RuleBaseCache&) = delete;
    RuleBaseCache& operator=(const RuleBaseCache&) = delete;

    // The base learned from m, now or earlier; throws as learn_rule_base
    // does (a failure is not remembered).
    yasper::ptr<CRuleBase> learn(const doubleMatrix& m);

    std::size_t size() const { return recent.size(); }

private:
    using Entry = std::pair<std::string, yasper::ptr<CRuleBase>>;
    std::size_t capacity;
    std::list<Entry> recent; // most recently used first
    // Keyed by views of the entries' keys, so that a matrix is held once.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> byMatrix;
};

} // namespace data
} // namespace norva
