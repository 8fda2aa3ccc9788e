#include "app/chart/view/layout.h"

#include <algorithm>

namespace norva::chart {

ChartLayout compute_layout(const LayoutInput& in)
{
    ChartLayout out;
    const int width = std::max(in.width, 0);
    const int height = std::max(in.height, 0);

    // Scroll bars along the right and bottom edges.
    out.vScroll
        = {width - in.vScrollWidth, 0, in.vScrollWidth, std::max(height - in.hScrollHeight, 0)};
    out.hScroll
        = {0, height - in.hScrollHeight, std::max(width - in.vScrollWidth, 0), in.hScrollHeight};
    const int innerRight = width - in.vScrollWidth;
    const int innerBottom = height - in.hScrollHeight;

    // Vertical stack: title, area, x tick labels, x label.
    int top = kGap;
    if (in.showTitle) {
        out.title = {0, top, innerRight, in.titleHeight};
        top += in.titleHeight + kGap;
    } else {
        top += in.xTickHeight / 2; // room for the top y tick label
    }
    int bottom = innerBottom - kGap;
    if (in.showXLabel) {
        out.xLabel = {0, bottom - in.labelHeight, innerRight, in.labelHeight};
        bottom -= in.labelHeight + kGap;
    }
    if (in.showXAxis) {
        int h = kTickLength + in.xTickHeight;
        out.xAxis = {0, bottom - h, innerRight, h};
        bottom -= h;
    }

    // Horizontal: y label, y tick labels, area, right margin.
    int left = kGap;
    if (in.showYLabel) {
        out.yLabel = {left, top, in.labelHeight, 0};
        left += in.labelHeight + kGap;
    }
    if (in.showYAxis) {
        int w = in.yTickWidth + kTickLength + 2;
        out.yAxis = {left, top, w, 0};
        left += w;
    }
    int right = innerRight - 4 * kGap; // room for half of the last x tick label

    out.area = {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    out.yLabel.height = out.area.height;
    out.yAxis.height = out.area.height;
    out.xAxis.x = out.area.x;
    out.xAxis.width = out.area.width;
    out.xLabel.x = out.area.x;
    out.xLabel.width = out.area.width;
    out.title.x = out.area.x;
    out.title.width = out.area.width;
    return out;
}

} // namespace norva::chart
