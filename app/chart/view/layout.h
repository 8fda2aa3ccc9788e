#pragma once
// Where the parts of the chart go in its client area. Text sizes are
// measured by the caller; the arithmetic needs no window.
#include "app/chart/view/plot_rect.h"

namespace norva::chart {

struct LayoutInput {
    int width = 0; // client size
    int height = 0;
    bool showTitle = false;
    bool showXAxis = true;
    bool showYAxis = true;
    bool showXLabel = false;
    bool showYLabel = false;
    int titleHeight = 0; // height of the title's text
    int labelHeight = 0; // height of an axis label's text (the y label is turned)
    int xTickHeight = 0; // height of an x tick label
    int yTickWidth = 0;  // width of the widest y tick label
    int hScrollHeight = 0;
    int vScrollWidth = 0;
};

struct ChartLayout {
    PixelRect title;
    PixelRect yLabel;
    PixelRect yAxis; // tick labels left of the area
    PixelRect xAxis; // tick labels below the area
    PixelRect xLabel;
    PixelRect area; // the plot area, at least one pixel each way
    PixelRect hScroll;
    PixelRect vScroll;
};

// Length of a tick mark and the gaps around texts, in pixels.
constexpr int kTickLength = 4;
constexpr int kGap = 4;

ChartLayout compute_layout(const LayoutInput& in);

} // namespace norva::chart
