# Training and forecasting time of the trend-and-season variants.
palvex_bench(models_bench "${CMAKE_CURRENT_SOURCE_DIR}/models_bench.cpp" palvex_forecasting)
target_compile_definitions(models_bench PRIVATE
  PALVEX_BENCH_DATA="${PROJECT_SOURCE_DIR}/tests/data")
