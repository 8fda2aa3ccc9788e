# Heap bytes per variant, built and analysed (the variant limit's figure).
palvex_bench(variant_memory "${CMAKE_CURRENT_SOURCE_DIR}/variant_memory.cpp" palvex_app)
