# Speed of a learned rule base answering crisp inputs: perception-based
# deduction and the simple defuzzification, as every forecast step runs them.
palvex_bench(rule_base_bench "${CMAKE_CURRENT_SOURCE_DIR}/rule_base_bench.cpp" palvex_fuzzy
  palvex_numerics)
