#pragma once

// What a model learned from its last few sets of known values. The variants
// built on one base forecaster hand it the same values in turn (the same
// series' components), and learning a rule base is the costly part of their
// evaluation, so the base forecaster learns once per set of values and looks
// the result up for the others. Values match only when equal bit for bit.
//
// The memo is the model's own: a hit skips building the learning matrix,
// and the linguistic models keep their forecasts in it too. The analyzer's
// RuleBaseCache (rule_base_cache.h) shares bases between models that learn
// from equal matrices. Either alone makes the analysis of the sample series
// about a fifth slower.

#include "numerics/linalg/double_vector.h"

#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace norva {
namespace data {

template <class T> class TrainingMemo {
public:
    // The analysis trains on the training part and, with a testing part, on
    // the known part; the main frame adds two more.
    static constexpr std::size_t capacity = 3;

    // The entry learned from these values, or null; a hit becomes the most
    // recent entry.
    T* find(const doubleVector& values)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (same(entries[i].first, values)) {
                if (i > 0) {
                    Entry hit = std::move(entries[i]);
                    entries.erase(entries.begin() + long(i));
                    entries.push_front(std::move(hit));
                }
                return &entries.front().second;
            }
        return nullptr;
    }

    // Adds (or replaces) the entry of these values, dropping the oldest
    // beyond the capacity; returns the stored entry.
    T& remember(const doubleVector& values, T entry)
    {
        if (T* found = find(values)) {
            *found = std::move(entry);
            return *found;
        }
        std::vector<double> key(values.size());
        for (unsigned i = 0; i < values.size(); ++i)
            key[i] = values[i];
        entries.emplace_front(std::move(key), std::move(entry));
        if (entries.size() > capacity)
            entries.pop_back();
        return entries.front().second;
    }

    void clear() { entries.clear(); }
    std::size_t size() const { return entries.size(); }

private:
    using Entry = std::pair<std::vector<double>, T>;

    static bool same(const std::vector<double>& a, const doubleVector& b)
    {
        if (a.size() != b.size())
            return false;
        for (unsigned i = 0; i < b.size(); ++i) {
            const double y = b[i];
            if (std::memcmp(&a[i], &y, sizeof y) != 0)
                return false;
        }
        return true;
    }

    std::deque<Entry> entries; // most recent first
};

} // namespace data
} // namespace norva
