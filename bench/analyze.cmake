# Times the analysis of series files with chosen settings (no display).
palvex_bench(analyze "${CMAKE_CURRENT_SOURCE_DIR}/analyze.cpp" palvex_app)
