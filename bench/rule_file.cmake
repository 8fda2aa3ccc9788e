# Time of reading generated rule-base files of many variables.
palvex_bench(rule_file_bench "${CMAKE_CURRENT_SOURCE_DIR}/rule_file_bench.cpp" palvex_fuzzy)
