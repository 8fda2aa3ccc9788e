#pragma once

// An n-dimensional array of doubles, column-major: index (i0, i1, ...) lies
// at i0 + e0 * (i1 + e1 * (i2 + ...)), dimension 0 varying fastest. The
// elements start uninitialised. An odometer iterator walks every index in
// storage order.

#include <memory>

class TNDimArray {
public:
    // Copies the dims extents. Throws std::length_error, before allocating,
    // when their product lies outside the int range of indexOf.
    TNDimArray(int dims, int* extents);
    // Owns its storage, so it is not copied.
    TNDimArray(const TNDimArray&) = delete;
    TNDimArray& operator=(const TNDimArray&) = delete;

    int dims() const { return m_dims; }
    int count() const { return m_count; }
    int extent(int d) const { return m_extents[d]; }

    int indexOf(int* idx) const;
    // The element at idx, or at the iterator's indices for a null idx.
    double value(int* idx) const;
    void setValue(int* idx, double v);
    void setZeros();
    // The flat storage (count() elements).
    double* data() { return m_data.get(); }

    // Starts the iterator at all indices 0.
    void initIterator();
    // Raises index 0, carrying into the next dimension at each extent; the
    // carry out of the last dimension finishes the walk.
    void nextIterator();
    bool finished() const { return m_finished; }
    int* current() { return m_current.get(); }

private:
    int m_dims;
    int m_count;
    std::unique_ptr<int[]> m_extents;
    std::unique_ptr<double[]> m_data;
    bool m_finished = false;
    std::unique_ptr<int[]> m_current;
};
