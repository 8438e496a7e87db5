#include "settings/FilterPageSelector.h"

#include "app/ListBoxNSScroll.h"
#include "mainwindow/MainWindow.h"
#include "settings/WindowSettings.h"

#include <QStackedWidget>

namespace Functions {

namespace {

// The kind names in search order: a later match wins, so a name that holds
// another ("Detelecine" holds "Telecine") comes after it.
const char *const kSearchOrder[] = {
    "Cropping", "Padding", "Scale", "Rotate", "Set PTS", "Telecine", "Yadif", "Kernel Deinterlacing",
    "Temporal Field Interlacing", "Motion-compensation Deinterlacing", "(De)interleave Fields",
    "W3F Deinterlacing Filter", "Denoise Frames (2D DCT)", "Color EQ Adjustment", "Convert Stereo 3D",
    "Render Timecode", "Color Balance", "Color Curves", "Convert Color Matrix", "Color Histogram EQ", "Dejudder",
    "Boxblur", "(Un)Sharpen", "3D Denoise", "Overcompl.Wavelet Denoiser", "Watermark", "Video Fade-In/Out",
    "Video Stabilization", "Enhanced LBG", "Edge Detect", "Vignette", "Draw Text", "Smart Blur", "Fieldorder",
    "FramePack (3D)", "Frame Rate (by Interpolating)", "Framestep", "Gradfun", "LUT 3D", "HQ magnification/scaling",
    "Delogo", "Set SAR", "Set DAR", "Video Reverse", "Audio Reverse", "Time Cutter", "Adjust Volume",
    "Audio Fade-In Fade-Out", "Audio Tempo", "Earwax", "Dynamic Normalizer", "Bauer stereo to binaural", "Resample",
    "Channel Mapping", "Deshake", "Ad.Temp.Averaging Denoiser", "Background Blur", "Detelecine",
};

const SettingsPages::Page *pageOfKind(const char *kind)
{
    for (const SettingsPages::Page &page : SettingsPages::pages())
        if (qstrcmp(page.section, kind) == 0)
            return &page;
    return nullptr;
}

} // namespace

const SettingsPages::Page *filterPageFor(const QString &rowText)
{
    const SettingsPages::Page *found = nullptr;
    for (const char *kind : kSearchOrder) {
        if (!rowText.contains(QLatin1String(kind), Qt::CaseInsensitive))
            continue;
        // A fade row that also names a tempo is the tempo's.
        if (qstrcmp(kind, "Audio Fade-In Fade-Out") == 0 && rowText.contains(QLatin1String("Tempo"), Qt::CaseInsensitive))
            continue;
        if (const SettingsPages::Page *page = pageOfKind(kind))
            found = page;
    }
    return found;
}

bool showWindowFilter(qint64 row)
{
    ListBoxNSScroll *list = MainWindow::instance()->SettingsListbox;
    if (row < 0 || row >= list->topLevelItemCount())
        return false;
    const QString text = list->topLevelItem(int(row))->text(1);
    if (const SettingsPages::Page *page = filterPageFor(text)) {
        WindowSettings *settings = WindowSettings::instance();
        settings->PagePanel1()->setCurrentIndex(page->page);
        settings->ResizeWindow(SettingsPages::kWindowWidth, page->height);
        settings->setWindowTitle(text);
    }
    return true;
}

} // namespace Functions
