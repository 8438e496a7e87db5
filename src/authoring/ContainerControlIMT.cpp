#include "authoring/ContainerControlIMT.h"

#include "authoring/PaneTable.h"

#include <QPushButton>

namespace {

using P = PaneControl;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

const PaneControl kControls[] = {
    {P::Group, "GroupBox1", "", {0, 0, 708, 424}},
    {P::Text, "ImageSourceEnd", "", {402, 124, 80, 22}},
    {P::Label, "Label4", "End Image", {288, 123, 102, 20}, true, true, false, kRight},
    {P::Combo, "ImageSourceLength",
     "Disabled|0.5 seconds|1 second|2 seconds|3 seconds|4 seconds|5 seconds|10 seconds|20 seconds|30 seconds|60 seconds",
     {402, 250, 130, 20}},
    {P::Label, "Label5", "Movie Length", {260, 250, 130, 20}, true, true, false, kRight},
    {P::Combo, "ImageSourceFPS", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30",
     {402, 157, 130, 20}, true, true, false, kLeft, 24},
    {P::Label, "Label6", "Frames Per Second", {224, 157, 166, 20}, true, true, false, kRight},
    {P::Label, "Label1", "Count format", {260, 58, 130, 20}, true, true, false, kRight},
    {P::Text, "ImageSourceStart", "", {402, 90, 80, 22}},
    {P::Label, "Label3", "Start Image", {260, 90, 130, 20}, true, true, false, kRight},
    {P::Combo, "ImageSourceCounterFormat",
     "%01d|%02d|%03d|%04d|%05d|%06d|%07d|%08d|%09d|%10d|%11d|%12d|%13d|%14d|%15d|%16d|%17d|%18d|%19d|%20d",
     {402, 58, 130, 20}},
    {P::Check, "ImageSourceTransparancy", "Use transparency (only for webm)", {402, 281, 254, 20}},
    {P::Button, "imageStartButton1", "", {438, 384, 120, 20}},
    {P::Button, "imageStartButton", "", {567, 384, 120, 20}},
    {P::Combo, "ImageSourceFrameDuration", "Disabled|0.5 seconds|1 second|2 seconds|3 seconds|4 seconds|5 seconds",
     {402, 188, 130, 20}},
    {P::Label, "Label2", "Image Time", {260, 187, 130, 20}, true, true, false, kRight},
    {P::Check, "ImageSourceLoop", "Loop Images", {402, 219, 254, 20}},
    {P::Progress, "ITMProgressBar", "", {113, 323, 482, 20}, false, true, false, kLeft, 0, true},
};

} // namespace

ContainerControlIMT::ContainerControlIMT(QWidget *parent) : AuthoringPane(parent)
{
    resize(708, 424);
    setFocusPolicy(Qt::NoFocus);
    buildPane(this, kControls);
    control<QPushButton>("imageStartButton")->setDefault(true);
}
