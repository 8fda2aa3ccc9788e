#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace norva {
namespace data {

// The product of the extents; 0 for an empty list.
std::uint64_t global_size(std::vector<unsigned> const& extents);

struct Extents {
    std::vector<unsigned> values;
};

extern Extents ext;
extern Extents ind;

// A dense n-dimensional array stored row-major (the last index varies
// fastest). Indices are checked against the extents.
template <class T> class MultiArray {
public:
    class iterator {
    public:
        // Appends one index to the multi-index.
        iterator& operator[](unsigned i)
        {
            std::vector<unsigned> const& extents = m_array->m_extents;
            if (m_level >= extents.size())
                throw std::domain_error(kBadIndexes);
            if (i >= extents[m_level])
                throw std::out_of_range(kOutOfRange);
            m_global = i + extents[m_level] * m_global;
            ++m_level;
            m_complete = m_level == extents.size();
            return *this;
        }

        T& operator*() const
        {
            if (!m_complete)
                throw std::domain_error(kBadIndexes);
            if (m_global >= m_array->size())
                throw std::out_of_range(kOutOfRange);
            return m_array->m_data[m_global];
        }

        iterator& operator++()
        {
            ++m_global;
            return *this;
        }

        bool operator==(iterator const& o) const
        {
            return m_array == o.m_array && m_global == o.m_global;
        }
        bool operator!=(iterator const& o) const { return !(*this == o); }

        std::uint64_t getGlobalIndex() const { return m_global; }

    private:
        friend class MultiArray;
        iterator(MultiArray* array, std::uint64_t global)
            : m_array(array), m_global(global), m_level(0), m_complete(true)
        {
        }

        MultiArray* m_array;
        std::uint64_t m_global;
        unsigned m_level;
        bool m_complete;
    };

    MultiArray() = default;

    // Sets the extents; kept elements keep their values, new ones are
    // value-initialised.
    void resize(std::vector<unsigned> const& extents)
    {
        m_data.resize(global_size(extents));
        m_extents = extents;
    }

    std::uint64_t size() const { return m_data.size(); }

    std::vector<unsigned> const& extents() const { return m_extents; }

    void fill(T const& x)
    {
        for (T& e : m_data)
            e = x;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, size()); }

    // Throws std::domain_error "Incorectly specified indexes." when the number
    // of indices is not the number of extents, std::out_of_range when an index
    // reaches its extent.
    iterator getIterator(std::vector<unsigned> const& indices)
    {
        if (indices.size() != m_extents.size())
            throw std::domain_error(kBadIndexes);
        iterator it = begin();
        for (unsigned i : indices)
            it[i];
        return it;
    }

    T& getValue(std::vector<unsigned> const& indices) { return *getIterator(indices); }

    T const& getValue(std::vector<unsigned> const& indices) const
    {
        return *const_cast<MultiArray*>(this)->getIterator(indices);
    }

private:
    static constexpr const char* kBadIndexes = "Incorectly specified indexes.";
    static constexpr const char* kOutOfRange = "Index out of range.";

    std::vector<unsigned> m_extents;
    std::vector<T> m_data;
};

} // namespace data
} // namespace norva
