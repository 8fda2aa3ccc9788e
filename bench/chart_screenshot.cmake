# Picture of the chart under a display: xvfb-run -a ./chart_screenshot <folder>
if(PALVEX_GUI AND TARGET palvex_chart)
  palvex_bench(chart_screenshot "${CMAKE_CURRENT_SOURCE_DIR}/chart_screenshot.cpp" palvex_chart
    palvex_toolkit)
endif()
# Timing of the chart with many curves: xvfb-run -a ./chart_paint_bench [curves] [points]
if(PALVEX_GUI AND TARGET palvex_chart)
  palvex_bench(chart_paint_bench "${CMAKE_CURRENT_SOURCE_DIR}/chart_paint_bench.cpp" palvex_chart
    palvex_toolkit)
endif()
