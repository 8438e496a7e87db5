#include "codecs/PictureFormats.h"

#include "settings/WindowSettings.h"

#include <QComboBox>

namespace setCodecWindows {

namespace {

struct DnxhdCell {
    const char *bitrates;  // kbit/s, the first is selected
    bool ildct;
};

// By the size row (0 "1280x720 (HD720)", 1 "1920x1080 (HD1080)") and the rate
// row (0 "23.976fps NTSC", 1 "24fps", 2 "25fps PAL", 3 "29.97fps NTSC", 4 "50fps",
// 5 "59.94fps"). The HD720 cells at 24 and 50 fps hold rates ffmpeg refuses for
// 720p; the container rules refuse those builds.
constexpr DnxhdCell kDnxhd[2][6] = {
    {{"60000|90000", false},
     {"36000|115000|175000", false},
     {"60000", false},
     {"75000|110000", false},
     {"115000|175000", false},
     {"145000|220000", false}},
    {{"36000|115000|175000", false},
     {"36000|115000|175000", false},
     {"36000|120000|185000", false},
     {"145000|220000", true},
     {"120000|185000", false},
     {"145000|220000", false}},
};

struct DvSize {
    const char *size;
    const char *rates;
    int rateRow;
    int pixFormatRow;  // 2 "YUV411p", 3 "YUV420p"
};

constexpr DvSize kDv[] = {
    {"720x576 (PAL)", "25fps PAL", 0, 3},
    {"720x480 (NTSC)", "23.976fps NTSC|29.97fps NTSC", 1, 2},
};

QComboBox *popup(ControlTarget &target, const char *name)
{
    return qobject_cast<QComboBox *>(target.control(QString::fromLatin1(name)));
}

int selectedRow(ControlTarget &target, const char *name)
{
    const QComboBox *c = popup(target, name);
    return c ? c->currentIndex() : -1;
}

} // namespace

bool setDNxHDOptions(ControlTarget &target)
{
    runSteps({value("VideoCRF", -1), select("VideoBitRatePreset", 0)}, target);
    const int size = selectedRow(target, "VideoResolution");
    const int rate = selectedRow(target, "VideoFPS");
    if (size < 0 || size > 1 || rate < 0 || rate > 5)
        return true;
    const DnxhdCell &cell = kDnxhd[size][rate];
    runSteps({rows("VideoBitrateManual", cell.bitrates), select("VideoBitrateManual", 0),
              check("Convert_AdvancedILDCT", cell.ildct)},
             target);
    return true;
}

bool setDVVIDEOSettings(ControlTarget &target)
{
    const QComboBox *sizes = popup(target, "VideoResolution");
    const QString shown = sizes && sizes->currentIndex() >= 0 ? sizes->currentText() : QString();
    for (const DvSize &dv : kDv)
        if (shown.compare(QLatin1String(dv.size), Qt::CaseInsensitive) == 0) {
            runSteps({rows("VideoFPS", dv.rates), select("VideoFPS", dv.rateRow),
                      select("Convert_VideoPixFormat", dv.pixFormatRow)},
                     target);
            break;
        }
    return true;
}

bool setDNxHDOptions()
{
    WindowTarget target(*WindowSettings::instance());
    return setDNxHDOptions(target);
}

bool setDVVIDEOSettings()
{
    WindowTarget target(*WindowSettings::instance());
    return setDVVIDEOSettings(target);
}

} // namespace setCodecWindows
