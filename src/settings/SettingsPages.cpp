#include "settings/SettingsPages.h"

namespace SettingsPages {

namespace {

// Page 0 stays empty; the Advanced page's height follows its own selector.
// Dejudder is first sized 50 and then 80 by the filter-page selector; 80 stays.
constexpr Page kPages[kPageCount] = {
    {0, "", 0, 0},
    {1, "General", 600, 40},
    {2, "Advanced", 0, 3},
    {3, "Video", 600, 43},
    {4, "Audio", 540, 32},
    {5, "Chapters", 505, 13},
    {6, "Subtitle (Soft)", 310, 15},
    {7, "Subtitle (Hard)", 520, 26},
    {8, "Cropping", 335, 16},
    {9, "Padding", 310, 15},
    {10, "Telecine", 265, 11},
    {11, "Yadif", 150, 6},
    {12, "Kernel Deinterlacing", 190, 6},
    {13, "Temporal Field Interlacing", 100, 3},
    {14, "(De)interleave Fields", 230, 9},
    {15, "Denoise Frames (2D DCT)", 100, 4},
    {16, "Scale", 415, 22},
    {17, "Render Timecode", 225, 11},
    {18, "Color Balance", 370, 20},
    {19, "Convert Color Matrix", 105, 4},
    {20, "Dejudder", 80, 2},
    {21, "Audio Tempo", 60, 2},
    {22, "Earwax", 60, 1},
    {23, "Watermark", 100, 5},
    {24, "Video Fade-In/Out", 150, 8},
    {25, "Audio Fade-In Fade-Out", 90, 6},
    {26, "Boxblur", 240, 12},
    {27, "Rotate", 180, 8},
    {28, "Adjust Volume", 90, 3},
    {29, "Motion-compensation Deinterlacing", 135, 6},
    {30, "Bauer stereo to binaural", 150, 6},
    {31, "Enhanced LBG", 130, 6},
    {32, "Edge Detect", 130, 6},
    {33, "Draw Text", 540, 34},
    {34, "Color Curves", 100, 5},
    {35, "Color Histogram EQ", 135, 6},
    {36, "W3F Deinterlacing Filter", 100, 4},
    {37, "Vignette", 210, 9},
    {38, "Metadata", 550, 48},
    {39, "(Un)Sharpen", 215, 12},
    {40, "3D Denoise", 150, 8},
    {41, "Overcompl.Wavelet Denoiser", 120, 6},
    {42, "Set PTS", 60, 3},
    {43, "Fieldorder", 60, 2},
    {44, "FramePack (3D)", 95, 6},
    {45, "Convert Stereo 3D", 100, 4},
    {46, "Delogo", 200, 15},
    {47, "Color EQ Adjustment", 150, 8},
    {48, "Smart Blur", 240, 12},
    {49, "Resample", 320, 18},
    {50, "Video Stabilization", 570, 34},
    {51, "HQ magnification/scaling", 50, 2},
    {52, "Time Cutter", 100, 6},
    {53, "Dynamic Normalizer", 280, 14},
    {54, "Deshake", 290, 21},
    {55, "Frame Rate (by Interpolating)", 200, 10},
    {56, "Framestep", 80, 3},
    {57, "LUT 3D", 120, 5},
    {58, "Ad.Temp.Averaging Denoiser", 250, 14},
    {59, "Gradfun", 90, 4},
    {60, "Set SAR", 70, 3},
    {61, "Set DAR", 70, 3},
    {62, "Channel Mapping", 230, 18},
    {63, "Background Blur", 120, 4},
    {64, "Detelecine", 120, 7},
    {65, "Video Reverse", 55, 1},
    {66, "Audio Reverse", 55, 1},
};

// The panel's pages are not in the selector's order: row 1 "Generic Options"
// shows page 5, row 10 "X265 Options Part 3" page 18.
constexpr AdvancedPage kAdvancedPages[kAdvancedPageCount] = {
    {0, 485},  {5, 345},  {2, 560},  {3, 575},  {4, 485},  {1, 445},  {6, 560},
    {7, 555},  {8, 560},  {9, 560},  {18, 550}, {12, 560}, {11, 420}, {10, 500},
    {16, 200}, {13, 560}, {14, 310}, {15, 220}, {17, 400},
};

} // namespace

std::span<const AdvancedPage> advancedPages()
{
    return kAdvancedPages;
}

const AdvancedPage *advancedPage(qint64 selectorRow)
{
    return selectorRow >= 0 && selectorRow < kAdvancedPageCount ? &kAdvancedPages[selectorRow] : nullptr;
}

std::span<const Page> pages()
{
    return kPages;
}

const Page *page(int number)
{
    return number >= 0 && number < kPageCount ? &kPages[number] : nullptr;
}

} // namespace SettingsPages
