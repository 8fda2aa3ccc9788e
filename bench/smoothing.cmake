# Time of one smoothing-defuzzification answer at its work limit.
palvex_bench(smoothing_bench "${CMAKE_CURRENT_SOURCE_DIR}/smoothing_bench.cpp" palvex_fuzzy)
