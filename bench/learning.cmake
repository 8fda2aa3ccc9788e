# Time of learning a rule base from 20x6 and 1000x6 data matrices.
palvex_bench(learning_bench "${CMAKE_CURRENT_SOURCE_DIR}/learning_bench.cpp" palvex_fuzzy)
