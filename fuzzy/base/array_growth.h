#pragma once

// The growth rule shared by CPtrArray and CArray: a full array grows by
// growBy elements, or, when growBy is 0, by an eighth of its size clamped to
// 4..1024, and at least to the size asked for.
inline int array_grown_capacity(int maxSize, int size, int growBy, int newSize)
{
    int step = growBy;
    if (step == 0) {
        step = size / 8;
        step = step < 4 ? 4 : (step > 1024 ? 1024 : step);
    }
    const int newMax = maxSize + step;
    return newSize > newMax ? newSize : newMax;
}
