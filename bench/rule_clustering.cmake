# Time of clustering 1,000, 4,000 and 16,000 numbered-term rules.
palvex_bench(rule_clustering_bench "${CMAKE_CURRENT_SOURCE_DIR}/rule_clustering_bench.cpp"
  palvex_fuzzy)
