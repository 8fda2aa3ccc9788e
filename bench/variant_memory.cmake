# The memory an analysis takes at its peak, beside its estimate (the
# figures of the analyzer's memory need).
palvex_bench(variant_memory "${CMAKE_CURRENT_SOURCE_DIR}/variant_memory.cpp" palvex_app)
