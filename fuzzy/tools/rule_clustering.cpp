/*
 * Groups rules whose terms end in numeric suffixes into clusters of neighbouring rules, then
 * prints each cluster as one merged rule. Each rule becomes an IndexRule, a vector of the numbers
 * after the last underscore of its terms. Two rules are near when their last index matches and at
 * most one earlier index differs by exactly one. ClusterIndexRules adds rules one at a time, finds
 * near rules through a hash table keyed by the vector, and merges every cluster the new rule
 * touches, following absorbed clusters through a union-find array. Printing turns each position's
 * index range into either the shared term or a new range term, which is recorded for that
 * position.
 */
#include "rule_clustering.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

namespace {

// Leading decimal digits of [first, last) as an int, 0 when there are none.
int leadingNumber(const char* first, const char* last)
{
    const char* end = first;
    // Only the digit run goes to from_chars, so trailing text does not count: "x_12b" gives 12.
    while (end < last && *end >= '0' && *end <= '9')
        ++end;
    if (end == first)
        return 0;
    int value = 0;
    auto result = std::from_chars(first, end, value);
    // Digits that overflow int throw instead of wrapping round.
    if (result.ec == std::errc::result_out_of_range)
        throw std::out_of_range("term number too large: " + std::string(first, last));
    return value;
}

// The hash of index value at position j; a vector's hash is the sum over
// its positions (splitmix64's finaliser).
std::uint64_t positionHash(std::size_t j, int value)
{
    // The position goes in the high half and the value in the low half, so one value at two
    // positions hashes differently. Because the vector's hash is a sum, addIndexRule can swap one
    // position's term to get a neighbour's hash.
    std::uint64_t z = (static_cast<std::uint64_t>(j) << 32) ^ static_cast<std::uint32_t>(value);
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

IndexRule::IndexRule(const Rule& rule, const std::vector<int>& counts) : m_counts(counts)
{
    // Every rule needs one term per count; a rule of the wrong length throws before any index is
    // parsed.
    if (counts.size() != rule.items.size())
        throw std::invalid_argument("rule clustering: a rule has "
                                    + std::to_string(rule.items.size()) + " terms, expected "
                                    + std::to_string(counts.size()));
    m_indices.reserve(rule.items.size());
    for (const std::string& item : rule.items)
        m_indices.push_back(termToInt(item));
}

int IndexRule::termToInt(const std::string& text)
{
    // Example: "speed_3" gives 3. A term with no underscore, or no digits after it, gives 0, so
    // all such terms share index 0.
    std::string::size_type sep = text.rfind('_');
    if (sep == std::string::npos)
        return 0;
    return leadingNumber(text.data() + sep + 1, text.data() + text.size());
}

bool IndexRule::isNear(const IndexRule& other) const
{
    // Vectors that are empty or of different lengths are never near.
    if (other.m_indices.size() != m_indices.size() || m_indices.empty())
        return false;
    std::size_t k = other.m_indices.size() - 1;
    // The last position must match exactly.
    if (m_indices[k] != other.m_indices[k])
        return false;
    bool differed = false;
    for (std::size_t j = 0; j < k; ++j) {
        if (m_indices[j] == other.m_indices[j])
            continue;
        // Widened to long long so that INT_MIN - INT_MAX cannot overflow.
        long long diff = static_cast<long long>(m_indices[j]) - other.m_indices[j];
        // A second differing position, or a gap other than one, ends the test. Example: (2, 3, 1)
        // and (3, 3, 1) are near, (2, 3, 1) and (3, 4, 1) are not, and identical vectors are near.
        if (differed || (diff != 1 && diff != -1))
            return false;
        differed = true;
    }
    return true;
}

void IndexRule::print(std::ostream& os) const
{
    for (std::size_t j = 0; j < m_indices.size(); ++j)
        os << 'p' << m_counts[j] << '_' << m_indices[j] << '\t';
}

IndexRules::IndexRules(const std::vector<int>& counts, NewTerms* newTerms)
    : m_counts(counts), m_newTerms(newTerms)
{
}

void IndexRules::addRules(const Rules& rules)
{
    for (const Rule& rule : rules)
        m_rules.emplace_back(rule, m_counts);
}

void IndexRules::takeAll(IndexRules& other)
{
    // Only the smaller queue is moved rule by rule, and the larger one is taken by swap. Either
    // way the order is this cluster's rules first, then other's.
    if (m_rules.size() < other.m_rules.size()) {
        // Take other's queue whole and put this cluster's rules before it.
        m_rules.swap(other.m_rules);
        for (auto rule = other.m_rules.rbegin(); rule != other.m_rules.rend(); ++rule)
            m_rules.push_front(std::move(*rule));
    } else {
        for (IndexRule& rule : other.m_rules)
            m_rules.push_back(std::move(rule));
    }
    // Leaves other empty, and print skips empty clusters.
    other.m_rules.clear();
}

bool IndexRules::isNear(const IndexRule& rule) const
{
    return std::any_of(m_rules.begin(), m_rules.end(),
                       [&rule](const IndexRule& mine) { return mine.isNear(rule); });
}

void IndexRules::print(std::ostream& os) const
{
    if (m_rules.empty())
        return;
    // The lowest and highest index over all rules decide each position's term. Example: indices 2,
    // 3 and 4 at position 0 print t_2_4 and record it for variable 0, while a single index prints
    // the p-count term.
    std::size_t n = m_rules.front().indices().size();
    for (std::size_t i = 0; i < n; ++i) {
        int lo = m_rules.front().indices()[i];
        int hi = lo;
        for (const IndexRule& rule : m_rules) {
            lo = std::min(lo, rule.indices()[i]);
            hi = std::max(hi, rule.indices()[i]);
        }
        std::string term;
        if (lo == hi) {
            term = "p" + std::to_string(m_counts[i]) + "_" + std::to_string(lo);
        } else {
            term = "t_" + std::to_string(lo) + "_" + std::to_string(hi);
            // A range term is recorded only when a term list was given and it has an entry for
            // this position.
            if (m_newTerms && i < m_newTerms->size())
                (*m_newTerms)[i].insert(term);
        }
        os << '"' << term << '"' << '\t';
    }
    os << '\n';
}

// Reads the digits between the first character and the last underscore: "p5_2" gives 5. Empty
// text, no underscore, or an underscore in first place gives 0.
int ClusterIndexRules::getCount(std::string text)
{
    std::string::size_type sep = text.rfind('_');
    if (text.empty() || sep == std::string::npos || sep == 0)
        return 0;
    return leadingNumber(text.data() + 1, text.data() + sep);
}

void ClusterIndexRules::getCounts(const Rule& rule)
{
    for (const std::string& item : rule.items)
        m_counts.push_back(getCount(item));
}

void ClusterIndexRules::addRules(const Rules& rules)
{
    // Clustering runs once per object; a second call throws instead of mixing two rule sets.
    if (m_positions != 0 || !m_counts.empty() || !m_clusters.empty())
        throw std::logic_error("rule clustering: the rules are already clustered");
    if (rules.empty())
        throw std::invalid_argument("rule clustering: no rules to cluster");
    // Every rule must be as long as the first, and the counts come from the first rule only.
    std::size_t length = rules[0].items.size();
    if (length == 0)
        throw std::invalid_argument("rule clustering: a rule without terms");
    for (std::size_t r = 1; r < rules.size(); ++r)
        if (rules[r].items.size() != length)
            throw std::invalid_argument("rule clustering: rule " + std::to_string(r + 1) + " has "
                                        + std::to_string(rules[r].items.size())
                                        + " terms, the first has " + std::to_string(length));

    // Count parsing may throw; nothing is kept until every rule is read.
    ClusterIndexRules fresh;
    fresh.getCounts(rules[0]);
    IndexRules work(fresh.m_counts, nullptr);
    work.addRules(rules);

    // The members change only after every IndexRule has been parsed; the rules are then added in
    // input order.
    m_counts = std::move(fresh.m_counts);
    m_positions = static_cast<int>(length);
    m_newTerms.assign(length, {});
    for (const IndexRule& rule : work.rules())
        addIndexRule(rule);
}

// Follows m_mergedInto to the cluster that now holds c's rules. Each visited entry is pointed two
// steps ahead, which halves the path for later calls.
int ClusterIndexRules::holder(int c)
{
    while (m_mergedInto[c] != c) {
        m_mergedInto[c] = m_mergedInto[m_mergedInto[c]];
        c = m_mergedInto[c];
    }
    return c;
}

int ClusterIndexRules::findKey(std::uint64_t hash, const std::vector<int>& indices, std::size_t j,
                               int value) const
{
    // Keys that share a hash form a list through m_keyNext that ends in -1. Collisions are settled
    // by comparing the stored vectors.
    auto head = m_keyHead.find(hash);
    if (head == m_keyHead.end())
        return -1;
    const std::size_t n = indices.size();
    for (int key = head->second; key >= 0; key = m_keyNext[key]) {
        // m_keys stores each vector flat, n ints per key, so key k starts at k * n.
        const int* k = &m_keys[static_cast<std::size_t>(key) * n];
        bool equal = true;
        for (std::size_t i = 0; i < n && equal; ++i)
            equal = k[i] == (i == j ? value : indices[i]);
        if (equal)
            return key;
    }
    return -1;
}

void ClusterIndexRules::addIndexRule(const IndexRule& rule)
{
    // This also rejects calls made before addRules has set m_positions.
    if (rule.indices().size() != static_cast<std::size_t>(m_positions) || m_positions == 0)
        throw std::invalid_argument("rule clustering: a rule has "
                                    + std::to_string(rule.indices().size()) + " terms, expected "
                                    + std::to_string(m_positions));
    const std::vector<int>& v = rule.indices();
    const std::size_t last = v.size() - 1;
    std::uint64_t hash = 0;
    for (std::size_t j = 0; j < v.size(); ++j)
        hash += positionHash(j, v[j]);

    // The rules near this one have its vector, or its vector with one
    // position before the last one index up or down.
    const int self = findKey(hash, v, 0, v[0]);
    std::vector<int> near;
    if (self >= 0)
        near.push_back(holder(m_keyCluster[self]));
    for (std::size_t j = 0; j < last; ++j)
        for (int step : {-1, 1}) {
            // Skips steps that would overflow int.
            if ((step < 0 && v[j] == INT_MIN) || (step > 0 && v[j] == INT_MAX))
                continue;
            const int value = v[j] + step;
            const int key
                = findKey(hash - positionHash(j, v[j]) + positionHash(j, value), v, j, value);
            if (key >= 0)
                near.push_back(holder(m_keyCluster[key]));
        }
    // Sorting puts the earliest-created cluster first; removing duplicates stops a cluster from
    // being merged into itself.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());

    // In queue order: the first near cluster takes the rule, then the rules
    // of every later one.
    int target;
    if (near.empty()) {
        target = static_cast<int>(m_clusters.size());
        m_clusters.emplace_back(m_counts, &m_newTerms);
        // A new cluster starts as its own holder.
        m_mergedInto.push_back(target);
    } else {
        target = near.front();
    }
    m_clusters[target].add(rule);
    for (std::size_t i = 1; i < near.size(); ++i) {
        m_clusters[target].takeAll(m_clusters[near[i]]);
        // The absorbed cluster stays in m_clusters, empty, and is redirected so that holder
        // reaches target for its keys.
        m_mergedInto[near[i]] = target;
    }

    // A vector seen before keeps its first key, whose cluster holder still finds, so no second key
    // is stored.
    if (self < 0) {
        const int key = static_cast<int>(m_keyCluster.size());
        m_keys.insert(m_keys.end(), v.begin(), v.end());
        m_keyCluster.push_back(target);
        // A new key goes to the head of its hash's list.
        auto head = m_keyHead.emplace(hash, -1).first;
        m_keyNext.push_back(head->second);
        head->second = key;
    }
}

int ClusterIndexRules::print(std::ostream& os)
{
    for (const IndexRules& cluster : m_clusters) {
        // Clusters emptied by merges are skipped.
        if (cluster.empty())
            continue;
        // cluster.print ends its own line, so each cluster is followed by a blank line.
        cluster.print(os);
        os << '\n';
    }
    os << "new terms:\n";
    for (std::size_t i = 0; i < m_newTerms.size(); ++i) {
        os << "var " << i << ":\t";
        for (const std::string& term : m_newTerms[i])
            os << term << '\t';
        os << '\n';
    }
    // Returns the number of terms per rule, which is 0 before any rules are added.
    return m_positions;
}

std::ostream& operator<<(std::ostream& os, ClusterIndexRules& clustering)
{
    // Printing records range terms in m_newTerms, which is why the stream operator takes a
    // non-const object.
    clustering.print(os);
    return os;
}
