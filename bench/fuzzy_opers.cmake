# Micro-benchmark of the fuzzy engine's operator kernels and set operations.
if(TARGET benchmark::benchmark)
  palvex_bench(fuzzy_opers_bench "${CMAKE_CURRENT_SOURCE_DIR}/fuzzy_opers_bench.cpp"
    palvex_fuzzy benchmark::benchmark)
endif()
